C     Fixed-form HPF directives with sequence numbers in columns 73-80,
C     as card decks carry them: the compiler reads to column 72.
      PROGRAM HPF20F                                                    00000030
      INTEGER N                                                         00000040
      PARAMETER (N = 6)                                                 00000050
      REAL A(N), B(N), T(N)                                             00000060
      INTEGER I                                                         00000070
CHPF$ PROCESSORS P(2)                                                   00000080
CHPF$ TEMPLATE TT(N)                                                    00000090
CHPF$ DISTRIBUTE TT(BLOCK) ONTO P                                       00000100
CHPF$ ALIGN A(I), B(I) WITH TT(I)                                       00000110
CHPF$ ALIGN WITH TT :: T                                                00000120
      DO 10 I = 1, N                                                    00000130
         A(I) = I                                                       00000140
         B(I) = 2 * I                                                   00000150
   10 CONTINUE                                                          00000160
CHPF$ INDEPENDENT (I), NEW (I)                                          00000170
      DO 20 I = 1, N                                                    00000180
         T(I) = A(I) + B(I) + 1.0 + 2.0 + 3.0 + 4.0 + 5.0 + 6.0 + 7.0   00000190
   20 CONTINUE                                                          00000200
      PRINT *, 'T', T                                                   00000210
      PRINT *, 'S', 'ABC                                                00000220
     +DEF'                                                              00000230
      END                                                               00000240
