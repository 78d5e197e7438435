      PROGRAM KFD
      REAL A(8)
      DOUBLE PRECISION B(4)
      INTEGER I
!HPF$ DISTRIBUTE A(BLOCK)
!HPF$ DISTRIBUTE B(CYCLIC)
      DO I = 1, 8
         A(I) = I * 1.1
      END DO
      B = 0.1D0
      PRINT *, 'probe a', KIND(A), A
      PRINT *, 'probe b', KIND(B), B
      A(2) = A(2) + 1
      PRINT *, A, B
      END
