C     DO CONCURRENT in fixed form, with blanks where the form allows them.
      SUBROUTINE FIXSQ(V, N)
      INTEGER N, V(N), I
      DO 40, CONCUR RENT (I = 1:N, V(I) .GT. 1)
        V(I) = V(I) + I
   40 CONTINUE
      DOCONCURRENT(I=1:N:3)
        V(I) = -V(I)
      END DO
      END
