c     The grids of the transform-like sweep and the generator's seed.
      integer nx, ny
      parameter (nx = 16, ny = 12)
      double precision u(nx, ny), v(nx, ny)
      common /grids/ u, v
!HPF$ TEMPLATE grid(nx, ny)
!HPF$ DISTRIBUTE grid(*, BLOCK)
!HPF$ ALIGN u(i, j) WITH grid(i, j)
!HPF$ ALIGN v(i, j) WITH grid(i, j)
      integer*8 seed
      common /rand/ seed
