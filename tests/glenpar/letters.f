      subroutine show(n)
      integer n
      print *, 'n is',
     c n
      end
      end
