c     Included after the last unit of ftsub.f.
      double precision function checksum()
      implicit none
      include 'ftcom.h'
      integer j
      checksum = 0.0d0
      do j = 1, ny
         checksum = checksum + u(mod(3 * j, nx) + 1, j) * dble(j)
      end do
      end
