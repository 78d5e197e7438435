      subroutine diffu(n, m, f)
      implicit double precision (a-h, o-z)
      dimension f(n, m)
      fmax = 0.0d0
      do j = 1, m
        do i = 1, n
          f(i, j) = f(i, j) * 0.5d0
          fmax = max(fmax, f(i, j))
        end do
      end do
      print '(a,1x,f0.3)', 'out fmax', fmax
      end

      subroutine blank()
      common work(5)
      work(1) = work(1) + 1.0
      print '(a,5(1x,f0.2))', 'out work', work
      end

      subroutine smooth(k)
      implicit real*8 (a-h, o-z), integer (i-n)
      include 'fcom.h'
      halfv(x) = 0.5d0 * x + alpha
      do i = 1, nx
        field(i, 1) = halfv(field(i, 1)) + k
      end do
      print '(a,4(1x,f0.3))', 'out smooth', (field(i, 1), i = 1, nx)
      end

      subroutine kern(i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12,
     &  i13, i14, rro)
      integer i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13,
     &  i14
      real rro
      rro = rro + i1 + i14
      print '(a,1x,f0.2)', 'out rro', rro
      end

      subroutine scale(a, n)
      dimension a(*)
      twice(x) = 2.0 * x + a(1)
      a(2) = twice(a(2)) + n
      print '(a,1x,f0.2)', 'out scale', a(2)
      end
