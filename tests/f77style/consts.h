/* Any IMPLICIT statement must come before this include, not after. */
C     Sizes and constants of the run.
      INTEGER NX, NY, NSTEPS
      PARAMETER (NX = 6, NY = 4, NSTEPS = 3)
      DOUBLE PRECISION ALPHA0
      PARAMETER (ALPHA0 = 0.1D0)
