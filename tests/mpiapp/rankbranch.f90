! No MPI calls of its own: one line only processor 1 passes.
program rankbranch
  implicit none
  integer, external :: pghpf_myprocnum
  integer :: me, i, s
  s = 0
  me = pghpf_myprocnum()
  do i = 1, 1000
    s = s + i * me
  end do
  if (me == 1) then
    s = s + 7
  end if
  print '(a,i3,a,i8)', 'processor', me, ' sum', s
end program rankbranch
