      SUBROUTINE DIFFU(F, N)
      INCLUDE 'f77.h'
      INCLUDE 'f77step.h'
      DIMENSION F(N)
      DT = 0.1D0
      TOTAL = 0
      DO 20 I = 1, N
         TOTAL = TOTAL + F(I) * DT
   20 CONTINUE
      TIMERON = TOTAL .GT. 1.0D0
      TAG = 'diffused'
      ISTEP = MSTEP
      END
