      PROGRAM MODMAIN
      USE FLD
      IMPLICIT NONE
      DOUBLE PRECISION TOTAL
      INTEGER K
      CALL FILL(2)
      TOTAL = SUM(W)
      WRITE (*, '(A, F12.3)') ' w', TOTAL
      CALL SOLVE(TOTAL)
      WRITE (*, '(A, F12.3)') ' total', TOTAL
      WRITE (*, '(A, 3I6, F8.2)') ' ic', IC(1), IC(5), SUM(IC), SUM(G)
      WRITE (*, '(A, I4)') ' nstep', NSTEP
      END PROGRAM MODMAIN
