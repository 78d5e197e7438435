C     Tally of a small table: sums of the entries not on the thirds,
C     counts of the others kept in a common block.
      PROGRAM TALLY
      INTEGER N, K, ISUM, ICNT
      REAL X(10), W(10)
      COMMON /STATS/ ISUM, ICNT
      DATA N /10/
      DATA W /3*1.0, 7*2.0/
      ISUM = 0
      ICNT = 0
      DO 10 K = 1, N
         X(K) = REAL(K) * W(K)
   10 CONTINUE
      DO 30 K = 1, N
         IF (MOD(K, 3) - 1) 20, 25, 20
   20    ISUM = ISUM + K
         GO TO 30
   25    CALL BUMP(K)
   30 CONTINUE
      PRINT 100, ISUM, ICNT, X(N)
  100 FORMAT (' SUM', I6, ' COUNT', I4, ' LAST', F8.2)
      END

      SUBROUTINE BUMP(K)
      INTEGER K, ISUM, ICNT
      COMMON /STATS/ ISUM, ICNT
      ICNT = ICNT + K
      RETURN
      END
