c     The grid from the generator: seed = 69069 seed + 1 mod 2**46.
      subroutine init_grid
      implicit none
      include 'ftcom.h'
      integer i, j
      integer*8 mask
      parameter (mask = int(z'00003FFFFFFFFFFF', 8))
      seed = 271828183_8
      do j = 1, ny
         do i = 1, nx
            seed = iand(seed * 69069_8 + 1_8, mask)
            u(i, j) = dble(seed) / dble(mask)
         end do
      end do
      end

c     One relaxation sweep, the boundary kept.
      subroutine evolve(step)
      implicit none
      include 'ftcom.h'
      integer step, i, j
      double precision tmp, relax
      external relax
      v = u
!HPF$ INDEPENDENT NEW(i, tmp) ON HOME (v(:, j))
      do j = 2, ny - 1
!HPF$ INDEPENDENT, NEW(tmp), ONHOME(v(i, j))
         do i = 2, nx - 1
            tmp = 0.25d0 * (u(i-1, j) + u(i+1, j)
     &                    + u(i, j-1) + u(i, j+1))
            v(i, j) = relax(u(i, j), tmp, step)
         end do
      end do
      u = v
      end

      pure double precision function relax(a, b, step)
      double precision, intent(in) :: a, b
      integer, intent(in) :: step
      relax = a + (b - a) / dble(step + 1)
      end

      pure extrinsic (hpf_local)
     &subroutine grid_sum(a, s)
      double precision, dimension(:, :), intent(in) :: a
      double precision, intent(out) :: s
      integer i, j
      s = 0.0d0
      do j = 1, size(a, 2)
         do i = 1, size(a, 1)
            s = s + a(i, j) * dble(i + j)
         end do
      end do
      end subroutine grid_sum
      include 'ftunits.f'
