c     Fixed form: keywords written against their names; an assignment to a
c     name that begins with a keyword stays an assignment.
      programfixkey
      integern_max, integer_count
      parameter (n_max = 3)
      realx, y(n_max), real_part
      doubleprecisiond
      character*8name
      logicalflag
      dimensiona(10)
      commonblk, a
      commonx2
      externalf
      integer_count = 1
      real_part = 0.5
      x = 2.5
      d = 1.5d0
      name = 'abc'
      flag = .true.
      a(1) = 3.0
      blk = 7.0
      x2 = -1.0
      y(2) = f(x)
      print *, integer_count, n_max, x, d, name, flag, a(1), blk, y(2)
      print *, x2, real_part
      end
      realfunctionf(v)
      realv
      f = 2.0 * v
      end
