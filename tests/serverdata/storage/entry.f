      PROGRAM ENT
      REAL X, Y, W
      COMMON /CB/ W
      W = 7.0
      X = 1.0
      Y = 2.0
      CALL BAR(Y, 2)
      CALL FOO(X)
      CALL BAR(Y, 3)
      PRINT *, 'e', X, Y, W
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
