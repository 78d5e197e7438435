/* Fixed-form declarations that share three variables through one common block. */
C     Running record of the ledger calls.
      COMMON /LEDG/ ACC, LAST, NCALL
      INTEGER NCALL
      DOUBLE PRECISION ACC, LAST
