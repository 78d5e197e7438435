/* An undeclared name in the including unit becomes a compile error. */
C     Every name of the unit is declared.
      IMPLICIT NONE
