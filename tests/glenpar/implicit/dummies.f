C     Dummies, a result and arrays typed only by DIMENSION, all made
C     before the IMPLICIT that types them.
      SUBROUTINE DIFFU(F, N, M, ALPHA, KOUNT)
      IMPLICIT DOUBLE PRECISION (A-H,O-Z)
      DIMENSION F(N,M), WORK(10)
      DIMENSION G(3)
      DOUBLE PRECISION G
      WORK(1) = ALPHA
      KOUNT = KOUNT + 1
      F(1,1) = WORK(1) + G(1)
      END
      FUNCTION HALF(X)
      IMPLICIT REAL*8 (H,X)
      HALF = X / 2
      END
      DOUBLE PRECISION FUNCTION TWICE(Y)
      TWICE = Y * 2
      END
      INTEGER FUNCTION ICNT(Y)
      IMPLICIT COMPLEX (I)
      ICNT = 1
      END
      SUBROUTINE ST(Q, R)
      IMPLICIT LOGICAL (Q), INTEGER*2 (R)
      Q = R .GT. 0
      ENTRY ST2(S)
      S = 1
      END
