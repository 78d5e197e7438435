      PROGRAM FIX
      INTEGER I, K, N
      REAL X(5), Y
      COMMON /BLK/ Y
      NAMELIST /NL/ N, Y
      DATA X /1.0, 2.0, 3.0, 4.0, 5.0/
      F(Q) = Q * 2.0
      N = 0
      DO 10 I = 1, 5
         N = N + I
   10 CONTINUE
      DO 15 I = 1, 2
   15 N = N + 1
      K = 1
    5 K = K + 1
      IF (K - 2) 20, 25, 20
   20 PRINT 100, K
      IF (K .LT. 4) GO TO 5
      GO TO 30
   25 PRINT *, 'two'
      GO TO 5
   30 Y = F(X(2))
      IF (Y .GT. 1.0) THEN
         PRINT *, 'big'
      ELSE IF (Y .LT. 0.0) THEN
         PRINT *, 'neg'
      ELSE
         PRINT *, 'small'
      END IF
  100 FORMAT (' K=', I3)
      PRINT *, N, Y
      END
