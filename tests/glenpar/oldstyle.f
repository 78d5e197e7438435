C     Fixed form as older programs are written: comment letters in column 1,
c     labels, continuation marks in column 6, text past column 72 ignored.
      PROGRAM OLDSTY
      INTEGER I, N
      PARAMETER (N = 5)
      REAL A(N), S
      CHARACTER*8 NAME
      COMMON /BLK/ A
      DATA NAME /'ABC'/
*     a continued statement
      S = 1.0 +
     1    2.0 *
     &    3.0                                                           IGNORED
      DO 10 I = 1, N
         A(I) = S * I
   10 CONTINUE
      IF (S .GT. 0.0) GO TO 20
      S = -S
   20 CONTINUE
      WRITE (6, 100) NAME, S
  100 FORMAT (1X, A8, F10.3)
      CALL SUB (A, N)
      END
      SUBROUTINE SUB (X, M)
      INTEGER M
      REAL X(M)
      X(1) = 0.0
      RETURN
      END
