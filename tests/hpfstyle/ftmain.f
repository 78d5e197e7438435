c---------------------------------------------------------------------
c     Sweeps over a grid filled from a linear congruential generator,
c     written as the benchmark codes write HPF: COMMON grids aligned
c     with a template, independent loops with NEW and ON HOME, a local
c     routine, a hexadecimal mask, an assigned GO TO.
c---------------------------------------------------------------------
      program ftstyle
      implicit none
      include 'ftcom.h'
      integer step, path
      integern_max
      parameter (n_max = 4)
      double precision csum, checksum, lsum
      external checksum
      interface
         pure extrinsic (hpf_local)
     &   subroutine grid_sum(a, s)
         double precision, dimension(:, :), intent(in) :: a
         double precision, intent(out) :: s
         end subroutine grid_sum
      end interface

      call init_grid
      assign 30 to path
      do step = 1, n_max
         call evolve(step)
         csum = checksum()
         write(*, 200) step, csum
      end do
 200  format(' step ', i2, '  checksum ', f18.12)
      call grid_sum(u, lsum)
      write(*, '(a, f18.12)') ' local sum ', lsum
      go to path (30, 40)
   30 write(*, '(a)') ' finished by path 30'
      go to 50
   40 write(*, '(a)') ' finished by path 40'
   50 continue
      if (csum .lt. 0.0d0) error stop 'negative checksum'
      end
