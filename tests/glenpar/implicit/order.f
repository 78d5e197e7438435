C     A type statement after DIMENSION, and PARAMETERs typed by IMPLICIT.
      SUBROUTINE ORDER(A, N)
      IMPLICIT DOUBLE PRECISION (A-H, O-Z)
      PARAMETER (PI = 3.14159D0, NMAX = 100)
      DIMENSION A(N), B(NMAX)
      INTEGER*8 B
      REAL*8 KOUNT
      B(1) = N
      A(1) = PI + B(1)
      KOUNT = 1
      END
