c     One outer step: 12 conjugate-gradient iterations on A z = x, then
c     x = z / ||z||; rnorm is ||x - A z||.
      subroutine cgit(rnorm)
      implicit none
      include 'cgcom.h'
      double precision rnorm
      double precision rho, rho0, alpha, beta, d, dot
      integer k
      external dot
      z = 0.0d0
      r = x
      p = r
      rho = dot(r, r)
      do 20 k = 1, 12
         call matvec(p, q)
         d = dot(p, q)
         alpha = rho / d
         z = z + alpha * p
         r = r - alpha * q
         rho0 = rho
         rho = dot(r, r)
         beta = rho / rho0
         p = r + beta * p
         iters = iters + 1
   20 continue
      call matvec(z, r)
      r = x - r
      rnorm = sqrt(dot(r, r))
      x = z / sqrt(dot(z, z))
      end

      pure double precision function weight(i, n)
      integer, intent(in) :: i, n
      weight = 1.0d0 + dble(i) / dble(n)
      end function weight

      extrinsic (hpf_local)
     &subroutine local_sum(v, s)
      double precision, dimension(:), intent(in) :: v
      double precision, intent(out) :: s
      integer i
      s = 0.0d0
      do i = 1, size(v)
         s = s + v(i)
      end do
      end subroutine local_sum
