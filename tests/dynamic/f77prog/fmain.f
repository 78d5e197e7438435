      program fmain
      implicit none
      include 'fcom.h'
      real work
      common work(5)
      integer i, j
      real r
      alpha = 0.1d0
      r = 15.0
      do j = 1, ny
        do i = 1, nx
          field(i, j) = i + 10 * j
        end do
      end do
      do i = 1, 5
        work(i) = i
      end do
      call diffu(nx, ny, field)
      call blank()
      call smooth(3)
      call scale(work, 5)
      call kern(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, r)
      print '(a,1x,f0.4,1x,f0.4,1x,f0.2)', 'final', alpha, sum(field),
     &  sum(work)
      end
