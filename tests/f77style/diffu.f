C     One explicit step of diffusion along the first index of F.
      SUBROUTINE DIFFU(F, N, M)
      IMPLICIT DOUBLE PRECISION (A-H, O-Z)
      INCLUDE 'grid.h'
      DIMENSION F(N, M), OLD(NX)
      HALFV(X) = 0.5D0 * X
      KOUNT = 0
      RATE = ALPHA * HALFV(2.0D0)
      DO 12 J = 1, M
         DO 10 I = 1, N
            OLD(I) = F(I, J)
   10    CONTINUE
         DO 11 I = 2, N - 1
            F(I, J) = OLD(I) + RATE * (OLD(I-1) - 2.0D0 * OLD(I)
     &                + OLD(I+1))
            KOUNT = KOUNT + 1
   11    CONTINUE
   12 CONTINUE
      DO 13 I = 1, N
         WORK(I) = WORK(I) + REAL(F(I, 1))
   13 CONTINUE
      IF (NSTEP .EQ. 2) THEN
         TIMERON = .NOT. TIMERON
      END IF
      WRITE (*, '(A, I3, I5, F12.8)') ' step', NSTEP, KOUNT, RATE
      END

C     The sum of the blank COMMON work array; RESET sets the call count.
      SUBROUTINE STATS(RSUM)
      INCLUDE 'grid.h'
      SAVE NCALL
      DATA NCALL /0/
      NCALL = NCALL + 1
      RSUM = 0.0
      DO 30 I = 1, NX
         RSUM = RSUM + WORK(I)
   30 CONTINUE
      WRITE (*, '(A, I3, F12.5)') ' stats', NCALL, RSUM
      RETURN
      ENTRY RESET(KEEP)
      NCALL = KEEP
      RETURN
      END
