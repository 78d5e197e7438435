C     Each construct prints back to text that means what this text means;
C     the program's output is compared with that of its printed text.
      PROGRAM PRTEST
      COMPLEX*16 Z
      COMPLEX*8 C
      COMPLEX*32 Q
      INTEGER*2 I2
      INTEGER*8 I8
      LOGICAL*1 L1
      INTEGER K(3)
      DOUBLE PRECISION S, T
      LOGICAL A, B, L
      CHARACTER*8 LINE
      INTEGER TWICE
      COMMON /CB/ NB
      CHARACTER*80 PAD
      INTEGER N_OBSTYPE, M_OBSTYPE, NUMBER_OF_ITEMS
      INTEGER NG
      DOUBLE PRECISION HALF, G(4)
      PARAMETER (NG = 3, HALF = 0.5D0)
      DATA K / 1, -3, 5 /
      DATA S, T / -1.5D0, 1.0D-20 /
      DATA G / NG*HALF, 1.0D0 /
      Z = (1.0D0, -2.0D0) / 3.0D0
      C = (1.0, -2.0)
      Q = Z
      S = (S + T) - S
      I8 = 2_8**40
      WRITE (LINE, '(Z4)') -1_1
      A = .TRUE.
      B = .FALSE.
      L = A .AND .B
      IF (K(2) .LT. 0) PRINT *, K
      IF (K(1) . EQ . 1) WRITE (*, *) DIMAG(Z), DCONJG(Z)
      IF (K(3) .EQ. 5) READ (LINE, '(A4)') LINE(5:8)
      IF (.NOT. L) CALL SUB(I2)
      L1 = .TRUE._1
      PRINT *, S, I8, LINE, L, L1, I2, KIND(L1), KIND(Q), C, Q
      PRINT *, TWICE(3), NB, G
      PAD = 'ABC
     +DEF'
      PRINT *, PAD(60:64)
C     Long statements: their continuation lines cut no name or number.
      N_OBSTYPE = 2
      NUMBER_OF_ITEMS = 3
      M_OBSTYPE = N_OBSTYPE + N_OBSTYPE * NUMBER_OF_ITEMS - N_OBSTYPE/2
     +  + N_OBSTYPE ** 2 + 1234567 + N_OBSTYPE * 7654321 - N_OBSTYPE
     +  + NUMBER_OF_ITEMS * 1234 + N_OBSTYPE * NUMBER_OF_ITEMS - 98765
      PRINT *, M_OBSTYPE, 1.25D-3 * N_OBSTYPE + 2.5D+2 * M_OBSTYPE,
     +  N_OBSTYPE .EQ. 2 .AND. M_OBSTYPE .GT. 1, 'X_' // 'Y_',
     +  NUMBER_OF_ITEMS .NE. 3 .OR. N_OBSTYPE .LE. 1, 1.0E-5_4 * 3,
     +  N_OBSTYPE * NUMBER_OF_ITEMS, 12345678, 'A''B', NUMBER_OF_ITEMS
      END
      BLOCK DATA
      COMMON /CB/ NB
      DATA NB / 4 /
      END
      PURE INTEGER FUNCTION TWICE(N)
      INTEGER, INTENT(IN) :: N
      TWICE = 2 * N
      END
      SUBROUTINE SUB(I2)
      INTEGER*2 I2
      I2 = 7
      IF (I2 .GT. 0) RETURN
      I2 = 8
      END
