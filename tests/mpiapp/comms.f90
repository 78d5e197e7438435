! The 2-D decomposition over the processes and the halo exchange.
module comms
  use mpi
  implicit none
  integer :: rank, nprocs, cart
  integer :: dims(2), coords(2)
  integer :: west, east, south, north
contains
  subroutine decompose()
    integer :: ierr
    logical :: periods(2)
    call MPI_COMM_RANK(MPI_COMM_WORLD, rank, ierr)
    call MPI_COMM_SIZE(MPI_COMM_WORLD, nprocs, ierr)
    dims = 0
    call MPI_DIMS_CREATE(nprocs, 2, dims, ierr)
    periods = .false.
    call MPI_CART_CREATE(MPI_COMM_WORLD, 2, dims, periods, .false., cart, ierr)
    call MPI_CART_COORDS(cart, rank, 2, coords, ierr)
    call MPI_CART_SHIFT(cart, 0, 1, west, east, ierr)
    call MPI_CART_SHIFT(cart, 1, 1, south, north, ierr)
  end subroutine decompose

  subroutine exchange(f)
    use grid, only: nl
    double precision, intent(inout) :: f(0:nl+1, 0:nl+1)
    double precision :: sendw(nl), sende(nl), recvw(nl), recve(nl)
    integer :: req(8), stats(MPI_STATUS_SIZE, 8), nreq, ierr
    nreq = 0
    sendw = f(1, 1:nl)
    sende = f(nl, 1:nl)
    recvw = 0.0d0
    recve = 0.0d0
    call MPI_IRECV(recvw, nl, MPI_DOUBLE_PRECISION, west, 1, cart, req(1), ierr)
    call MPI_IRECV(recve, nl, MPI_DOUBLE_PRECISION, east, 2, cart, req(2), ierr)
    call MPI_ISEND(sende, nl, MPI_DOUBLE_PRECISION, east, 1, cart, req(3), ierr)
    call MPI_ISEND(sendw, nl, MPI_DOUBLE_PRECISION, west, 2, cart, req(4), ierr)
    call MPI_IRECV(f(1:nl, 0), nl, MPI_DOUBLE_PRECISION, south, 3, cart, req(5), ierr)
    call MPI_IRECV(f(1:nl, nl+1), nl, MPI_DOUBLE_PRECISION, north, 4, cart, req(6), ierr)
    call MPI_ISEND(f(1:nl, nl), nl, MPI_DOUBLE_PRECISION, north, 3, cart, req(7), ierr)
    call MPI_ISEND(f(1:nl, 1), nl, MPI_DOUBLE_PRECISION, south, 4, cart, req(8), ierr)
    nreq = 8
    call MPI_WAITALL(nreq, req, stats, ierr)
    if (west /= MPI_PROC_NULL) f(0, 1:nl) = recvw
    if (east /= MPI_PROC_NULL) f(nl+1, 1:nl) = recve
  end subroutine exchange

  double precision function global_sum(x)
    double precision, intent(in) :: x
    integer :: ierr
    call MPI_ALLREDUCE(x, global_sum, 1, MPI_DOUBLE_PRECISION, MPI_SUM, cart, ierr)
  end function global_sum
end module comms
