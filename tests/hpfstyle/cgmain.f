c---------------------------------------------------------------------
c     A conjugate-gradient kernel on a tridiagonal operator, in the
c     manner of the benchmark codes: COMMON vectors mapped onto a
c     template, independent loops, a local routine and pure helpers.
c---------------------------------------------------------------------
      program cgstyle
      implicit none
      include 'cgcom.h'
      integer it, i
      double precision rho, rho0, alpha, beta, d, rnorm, zeta
      double precision tmp, dot
      external dot
      interface
         pure double precision function weight(i, n)
         integer, intent(in) :: i, n
         end function weight
         extrinsic (hpf_local)
     &   subroutine local_sum(v, s)
         double precision, dimension(:), intent(in) :: v
         double precision, intent(out) :: s
         end subroutine local_sum
      end interface

      shift = 10.0d0
      iters = 0
      call setup
      do it = 1, niter
         call cgit(rnorm)
         zeta = shift + 1.0d0 / dot(x, z)
         write(*, 100) it, rnorm, zeta
      end do
 100  format(' iteration ', i3, '  rnorm ', 1pe10.2,
     &       '  zeta ', 0pf16.10)

!HPF$ INDEPENDENT, NEW(tmp)
      do i = 1, na
         tmp = weight(i, na)
         x(i) = x(i) * tmp
      end do
      call local_sum(x, d)
      write(*, '(a, f14.8)') ' weighted sum ', d
      write(*, '(a, i4)') ' inner iterations ', iters
      end

c     The operator: 4 on the diagonal, -1 beside it, scaled by diag.
      subroutine setup
      implicit none
      include 'cgcom.h'
      integer i
!HPF$ INDEPENDENT
      do 10 i = 1, na
         diag(i) = 4.0d0 + dble(mod(i, 5)) * 0.25d0
         x(i) = 1.0d0
   10 continue
      return
      end

      subroutine matvec(v, w)
      implicit none
      include 'cgcom.h'
      double precision v(na), w(na)
!HPF$ ALIGN v(i) WITH tmpl(i)
!HPF$ ALIGN w(i) WITH tmpl(i)
      integer i
!HPF$ INDEPENDENT
      do i = 1, na
         w(i) = diag(i) * v(i)
         if (i .gt. 1) w(i) = w(i) - v(i - 1)
         if (i .lt. na) w(i) = w(i) - v(i + 1)
      end do
      end

      double precision function dot(a, b)
      implicit none
      include 'cgcom.h'
      double precision a(na), b(na)
      dot = sum(a * b)
      end
