C     Calls of the copy routines in fixed form: EXTERNAL, a name over two
C     lines, an interface block before the call, mixed case.
      SUBROUTINE FIXEDFORMS(FAILS)
      IMPLICIT NONE
      INTEGER FAILS
      INTERFACE
        SUBROUTINE SHOW(WHAT, V, N, FAILS)
          CHARACTER*(*) WHAT
          INTEGER N, FAILS
          INTEGER V(N)
        END SUBROUTINE
      END INTERFACE
      EXTERNAL PSCOPY1DINT
      INTEGER AF(5), S(5), K
!HPF$ DISTRIBUTE AF(BLOCK)
      DO 20 K = 1, 5
         S(K) = -13 * K
   20 CONTINUE
      CALL PSCOPY1DINT(AF, S)
      CALL SHOW('fixed: external', AF, 5, FAILS)
      DO 30 K = 1, 5
         AF(K) = 14 * K
   30 CONTINUE
      S = 0
      CALL COPY1D
     &INT(AF, S)
      CALL SHOW('fixed: name over two lines', S, 5, FAILS)
      DO 40 K = 1, 5
         AF(K) = 15 * K
   40 CONTINUE
      S = 0
      call Copy1dInt (AF, S)
      CALL SHOW('fixed: interface block', S, 5, FAILS)
      CALL BLANKS(FAILS)
      END
