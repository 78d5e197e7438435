! MPI_INITIALIZED before MPI_INIT and MPI_FINALIZED after MPI_FINALIZE
! through mpif.h; MPI_INIT only where MPI says it is not started.
      program queryfh
      implicit none
      include 'mpif.h'
      logical up, down
      integer ierr, me
      call MPI_INITIALIZED(up, ierr)
      print *, 'initialized before', up, ierr
      if (.not. up) call MPI_INIT(ierr)
      print *, 'init', ierr
      call MPI_COMM_RANK(MPI_COMM_WORLD, me, ierr)
      call MPI_INITIALIZED(up, ierr)
      call MPI_FINALIZED(down, ierr)
      print *, 'after init', up, down, ierr
      call MPI_FINALIZE(ierr)
      print *, 'finalize', ierr
      call MPI_INITIALIZED(up, ierr)
      call MPI_FINALIZED(down, ierr)
      print *, 'finalized after', down, up, ierr
      end
