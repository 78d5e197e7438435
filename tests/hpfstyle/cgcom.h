/* Equal indices of x, z, p, q and r live on the same processor, because all five align to one
   BLOCK template of na elements. */
c     Sizes and the vectors of the solver, shared through COMMON.
      integer na, niter
      parameter (na = 48, niter = 6)
      double precision x(na), z(na), p(na), q(na), r(na), diag(na)
      common /vecs/ x, z, p, q, r
      common /coefs/ diag
!HPF$ TEMPLATE tmpl(na)
!HPF$ DISTRIBUTE tmpl(BLOCK)
!HPF$ ALIGN x(i) WITH tmpl(i)
!HPF$ ALIGN z(i) WITH tmpl(i)
!HPF$ ALIGN p(i) WITH tmpl(i)
!HPF$ ALIGN q(i) WITH tmpl(i)
!HPF$ ALIGN r(i) WITH tmpl(i)
      integer iters
      double precision shift
      common /state/ shift, iters
