      /* Declares a 4 by 3 double precision array and a scalar, shared through common block fld. */
      integer nx, ny
      parameter (nx = 4, ny = 3)
      double precision field(nx, ny), alpha
      common /fld/ field, alpha
