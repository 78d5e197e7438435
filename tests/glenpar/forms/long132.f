C     Lines past column 72, read under -ffixed-line-length-132: the sum
C     is 91, the continued constant holds blanks to column 132.
      PROGRAM LONG132
      REAL A(2)
      CHARACTER*140 C
      INTEGER N
CHPF$ DISTRIBUTE A(BLOCK)
      A(1) = 1.0 + 2.0 + 3.0 + 4.0 + 5.0 + 6.0 + 7.0 + 8.0 + 9.0 + 10.0 + 11.0 + 12.0 + 13.0
      A(2) = 2.0
      C = 'AB
     +CD'
      PRINT '(A,2F8.2)', 'probe a ', A
      N = LEN_TRIM(C)
      PRINT '(A)', TRIM(C)
      PRINT '(I0)', N
      END
