C     Shared declarations: the rules, the sizes and the state.
      IMPLICIT DOUBLE PRECISION (A-H,O-Z)
      INCLUDE 'f77par.h'
      COMMON /STATE/ TOTAL, DT, TIMERON, ISTEP
      LOGICAL TIMERON
      COMMON /NAMES/ TAG
      CHARACTER*12 TAG
