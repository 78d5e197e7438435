C     Heat diffusion on a small grid, written in the manner of older
C     codes: the state in COMMON blocks of an include file, the sizes
C     in PARAMETERs of a nested one.
      PROGRAM HEAT77
      INCLUDE 'nonimp.h'
      INCLUDE 'grid.h'
      INTEGER K
      REAL RSUM
      DOUBLE PRECISION TOTAL, GSUM
      EXTERNAL TOTAL
      DOUBLE PRECISION SIDE(2), LEFT, RIGHT
      EQUIVALENCE (SIDE(1), LEFT), (SIDE(2), RIGHT)
      ALPHA = ALPHA0
      TIMERON = .FALSE.
      TAGS(1) = 'heat'
      TAGS(2) = 'diffusion'
      TAGS(3) = 'run'
      CALL SETUP
      LEFT = 1.5D0
      RIGHT = -2.0D0
      WRITE (*, '(A, 2F8.3, F8.4)') ' sides', SIDE, ALPHA
      DO 20 K = 1, NSTEPS
         NSTEP = K
         CALL DIFFU(FIELD, NX, NY)
   20 CONTINUE
      CALL STATS(RSUM)
      CALL RESET(5)
      CALL STATS(RSUM)
      GSUM = TOTAL(FIELD, NX * NY)
      WRITE (*, '(A, F14.8)') ' total', GSUM
      WRITE (*, '(A, L2, I3, 3(1X, A))') ' flags', TIMERON, K, TAGS
      END
