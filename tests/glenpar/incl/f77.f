C     A FORTRAN 77 program whose declarations live in nested INCLUDE
C     files, typed by IMPLICIT DOUBLE PRECISION and by default.
      PROGRAM F77
      INCLUDE 'f77.h'
      DIMENSION F(NX)
      DATA RATE /0.5D0/
      KOUNT = 0
      DO 10 I = 1, NX
         F(I) = I * RATE + 1.0D-9
         KOUNT = KOUNT + 1
   10 CONTINUE
      CALL DIFFU(F, NX)
      WRITE (*, '(I4, 3F20.15, L3)') KOUNT, F(NX), TOTAL, DT, TIMERON
      WRITE (*, '(A, 2I4)') TAG, LEN(TAG), ISTEP
      END
      INCLUDE 'f77sub.f'
