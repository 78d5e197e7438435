C     Every IMPLICIT form, on dummies and on locals, and default typing
C     beside it.
      SUBROUTINE FORMS(A1, B1, C1, D1, E1, F1, G1, O1, Q1, U1, X1, I1,
     +                 J1, K1, L1, M1, N1)
      IMPLICIT REAL*8 (A), INTEGER*2 (B), LOGICAL*4 (C), CHARACTER*8 (D)
      IMPLICIT INTEGER(KIND=8) (E), REAL(8) (F), DOUBLE PRECISION (G, H)
      IMPLICIT DOUBLE COMPLEX (O-P), COMPLEX (Q), LOGICAL (U, V-W)
      IMPLICIT INTEGER*8 (X-Z), REAL (I), CHARACTER (J), REAL*4 (K)
      IMPLICIT COMPLEX*16 (L), INTEGER(4) (M), LOGICAL(KIND=1) (N)
      PARAMETER (APAR = 1.5, XPAR = 3)
      A1 = APAR
      B1 = 2
      C1 = .TRUE.
      D1 = 'eight'
      E1 = XPAR
      F1 = 1
      G1 = 1
      H1 = 1
      O1 = 1
      P1 = 1
      Q1 = 1
      U1 = .TRUE.
      W1 = .TRUE.
      X1 = 1
      Z1 = 1
      I1 = 1
      J1 = 'j'
      K1 = 1
      L1 = 1
      M1 = 1
      N1 = .TRUE.
      CALL PLAIN(R1)
      END
      SUBROUTINE PLAIN(R1)
      DIMENSION V(2)
      R1 = 1
      I2 = 2
      N2 = 3
      V(1) = I2 + N2
      END
