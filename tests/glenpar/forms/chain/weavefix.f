c     Fixed form: keywords against their names.
      subroutinefixsum(v, m, s)
      integerm, integer_count
      realv(m), s
      integer_count = 0
      s = 0.0
      do 20 i = 1, m
         s = s + v(i)
         integer_count = integer_count + 1
   20 continue
      print *, 'added', integer_count
      end
c     Fixed form: blanks inside constants, operators and keywords.
      subroutine fixblanks
      integer mwd1, mwd2, lt, k
      parameter (lt = 7)
      parameter (mwd1 = 3*lt,mwd2=100 000, k = 1 0)
      real r1, r2, r3, r4
      double precision d1
      logical l1, l2
      character*8 s
      r1 = 1.0 E 5
      r2 = 3.14 15
      r3 = 2.5 e - 2
      r4 = 1 . 5 + .2 5
      d1 = 1.5 D + 3
      l1 = mwd1 . eq . 21
      l2 = mwd2 .G E. 99 999 .and. . not . l1 . eqv . . false .
      s = 'ab' / / 'c d'
      if (mwd2 . gt . 5 0) g o to 30
      pr int *, 'not here'
   30 con tinue
      print *, 'blanks', mwd1, mwd2, k, 2 * * 10, r1, r2, r3, r4, d1
      print *, 'blanks', l1, l2, s, 12 3.4 5, mwd2 / = 1, mwd2 > = 1
      re turn
      end
