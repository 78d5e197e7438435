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
