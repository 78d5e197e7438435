      MODULE FLD
      IMPLICIT NONE
      INTEGER, PARAMETER :: N = 12
!HPF$ PROCESSORS P(3)
      DOUBLE PRECISION W(N)
      INTEGER*8 IC(N)
      REAL G(4, 6)
      INTEGER H4(2, 2, 2, 3)
!HPF$ DISTRIBUTE W(BLOCK) ONTO P
!HPF$ DISTRIBUTE IC(CYCLIC) ONTO P
!HPF$ DISTRIBUTE G(*, BLOCK) ONTO P
!HPF$ DISTRIBUTE H4(*, *, *, BLOCK) ONTO P
      INTEGER NSTEP
      CONTAINS
      SUBROUTINE FILL(K)
      INTEGER K, I, J
!HPF$ INDEPENDENT
      DO I = 1, N
         W(I) = 0.5D0 * I * K
         IC(I) = I + K
      END DO
      DO J = 1, 6
         DO I = 1, 4
            G(I, J) = I + 10 * J
         END DO
      END DO
      H4 = K
      NSTEP = K
      END SUBROUTINE FILL
      END MODULE FLD
