C     The starting field.
      SUBROUTINE SETUP
      INCLUDE 'grid.h'
      INTEGER*8 ISEED
      ISEED = 12345
!HPF$ INDEPENDENT
      DO 52 J = 1, NY
!HPF$ INDEPENDENT
         DO 51 I = 1, NX
            FIELD(I, J) = DBLE(I * J) / DBLE(NX + NY)
   51    CONTINUE
   52 CONTINUE
      DO 53 I = 1, NX
         WORK(I) = 0.0
   53 CONTINUE
      NSTEP = 0
      XMID = FIELD(NX / 2, NY / 2)
      WRITE (*, '(A, F10.6, I8)') ' setup', XMID, ISEED
      END

C     The sum of the first N elements of G.
      DOUBLE PRECISION FUNCTION TOTAL(G, N)
      IMPLICIT REAL*8 (A-H, O-Z)
      DIMENSION G(N)
      S = 0
      DO 40 I = 1, N
         S = S + G(I)
   40 CONTINUE
      TOTAL = S
      END
