C     Blanks inside the names, as fixed form allows them, and a call in an
C     included file.
      SUBROUTINE BLANKS(FAILS)
      IMPLICIT NONE
      INTEGER FAILS
      EXTERNAL PS COPY 1D INT
      INTEGER AB(5), S(5), K
      DOUBLE PRECISION DB(5, 2), DS(5, 2)
      INTEGER IS(10)
!HPF$ DISTRIBUTE AB(BLOCK)
!HPF$ DISTRIBUTE DB(CYCLIC, *)
      DO 10 K = 1, 10
         DB(MOD(K - 1, 5) + 1, (K - 1) / 5 + 1) = 12 * K
   10 CONTINUE
      DS = 0
      CALL COPY 2D DOUBLE (DB, DS)
      IS = INT(RESHAPE(DS, (/ 10 /)))
      CALL SHOW('fixed: blanks in the name', IS, 10, FAILS)
      DO 20 K = 1, 5
         S(K) = -16 * K
   20 CONTINUE
      CALL PS COPY 1D
     &    INT (AB, S)
      CALL SHOW('fixed: external with blanks', AB, 5, FAILS)
      DO 30 K = 1, 5
         AB(K) = 17 * K
   30 CONTINUE
      S = 0
      INCLUDE 'gather.inc'
      CALL SHOW('fixed: an included call', S, 5, FAILS)
      END
