      PROGRAM ENT
      REAL X, Y, W, Z
      INTEGER K
      COMMON /CB/ W
      W = 7.0
      X = 1.0
      Y = 2.0
      CALL BAR(Y, 2)
      CALL FOO(X)
      CALL BAR(Y, 3)
      PRINT *, 'e', X, Y, W
      Z = 0.5
      K = 2
      CALL SOON(Z, K)
      K = 1
      CALL EARLY(X, K)
      K = 2
      CALL SOON(Z, K)
      PRINT *, 'e', X, Z, K
      END
C A subroutine entered by its header and by an ENTRY: A only the
C header's dummy, B and K only the ENTRY's, C and N locals, W in COMMON.
      SUBROUTINE FOO(A)
      IMPLICIT NONE
      REAL A, B, C, W
      INTEGER N, K
      COMMON /CB/ W
      C = A + 1.5
      N = 3
      A = C + W
      PRINT *, 'f', A, C, N
      RETURN
      ENTRY BAR(B, K)
      C = B + 2.5
      N = K
      B = C + W
      PRINT *, 'b', B, C, N
      END
C An ENTRY before the first executable statement: P only the header's
C dummy, R only the ENTRY's, M both's, S a local.
      SUBROUTINE EARLY(P, M)
      IMPLICIT NONE
      REAL P, R, S, W
      ENTRY SOON(R, M)
      INTEGER M
      COMMON /CB/ W
      S = W + M
      IF (M .EQ. 1) S = S + P
      IF (M .EQ. 2) S = S + R
      PRINT *, 'y', S, M
      END
