      /* NX is a compile-time constant, so it can size arrays. */
      INTEGER NX
      PARAMETER (NX = 8)
