      PROGRAM TIEKEY
      IMPLICITNONE
      INTEGER K
      K = 1
      GOTO30
      K = 2
   30 PRINT *, K
      END
