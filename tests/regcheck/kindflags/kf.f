      PROGRAM KF
      REAL X
      REAL*8 Y
      DOUBLE PRECISION Z
      REAL*4 R4
      INTEGER N
      INTEGER*4 N4
      LOGICAL L
      REAL*8 DNC8
      DIMENSION V(3)
      INTEGER IV(2, 2)
      COMMON /CB/ W, M
      X = 1.1
      Y = 2.2D0
      Z = 3.3D0
      R4 = 4.4
      N = 7
      N4 = 8
      L = .TRUE.
      W = 5.5
      M = 9
      V = (/ 1.1, 2.2, 3.3 /)
      IV = 5
      IV(2, 1) = 6
      PRINT *, 'probe x', KIND(X), X
      PRINT *, 'probe y', KIND(Y), Y
      PRINT *, 'probe z', KIND(Z), Z
      PRINT *, 'probe r4', KIND(R4), R4
      PRINT *, 'probe n', KIND(N), N
      PRINT *, 'probe n4', KIND(N4), N4
      PRINT *, 'probe l', KIND(L), L
      PRINT *, 'probe w', KIND(W), W
      PRINT *, 'probe m', KIND(M), M
      PRINT *, 'probe v', KIND(V), V
      PRINT *, 'probe iv', KIND(IV), IV
      CALL SUB(X, N)
      PRINT *, X, Y, Z, R4, N, N4, L, W, M, DNC8()
      PRINT *, V, IV
      END

      SUBROUTINE SUB(A, K)
      REAL A
      INTEGER K
      COMMON /CB/ W, M
      PRINT *, 'probe a', KIND(A), A
      PRINT *, 'probe k', KIND(K), K
      A = A + 1
      K = K + 1
      W = W * 2
      END

      REAL*8 FUNCTION DNC8()
      DNC8 = 1.25D0
      END
