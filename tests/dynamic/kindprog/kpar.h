    /* The including unit must define i_knd first; kcom shares ncalls. */
    integer(i_knd), parameter :: nbig = 100
    integer(i_knd) :: ncalls
    common /kcom/ ncalls
