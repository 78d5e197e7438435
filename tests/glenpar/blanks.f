C     Blanks inside names, as fixed form allows: in an EXTERNAL list and in
C     calls, over a continuation line, but not inside character constants.
      SUBROUTINE BLANKS(D, DS, K, N)
      INTEGER N, K(N)
      DOUBLE PRECISION D(N, 2), DS(N, 2)
      EXTERNAL PS COPY 1D INT, COPY 2D DOUBLE
      INTRINSIC M AX
      CALL COPY 2D DOUBLE (D, DS)
      CALL PS COPY 1D
     &    INT (K, K)
      CALL W AIT
      PRINT *, 'PS COPY 1D', MAX(N, 1)
      END
