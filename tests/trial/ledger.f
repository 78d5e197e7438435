C     Checksum of a field: a weighted sum, the weights cycling through
C     three values; the ledger keeps the number of calls and the sum of
C     the checksums.
      SUBROUTINE LEDGER(X, N, CSUM)
      INCLUDE 'ledger.h'
      DOUBLE PRECISION X(N), CSUM
      DIMENSION W(3)
      DATA W /1.0, 0.5, 0.25/
      DATA KOUNT /0/
      SAVE KOUNT
      CSUM = 0.0D0
      DO 10 I = 1, N
         K = MOD(I, 3) + 1
         CSUM = CSUM + W(K) * X(I)
   10 CONTINUE
      KOUNT = KOUNT + 1
      NCALL = KOUNT
      DIFF = CSUM - LAST
      IF (DIFF) 20, 30, 40
   20 ACC = ACC - DIFF
      GO TO 50
   30 ACC = ACC + 1.0D0
      GO TO 50
   40 ACC = ACC + DIFF
   50 LAST = CSUM
      RETURN
      END
