! A main program without PROGRAM statement; every kind of statement a
! logical IF takes; a preprocessor's line marker; DO with a comma.
# 1 "logif.F90"
integer, pointer :: p
integer, target :: t
integer, allocatable :: v(:)
real :: a(4)
integer :: i, n, u
logical :: ok, there
t = 3
n = 1
a = 1.0
if (n > 0) p => t
if (n > 0) allocate (v(4))
if (n > 0) v = 0
if (n > 0) open (newunit=u, status='scratch')
if (n > 0) write (u, *) 42
if (n > 0) rewind (u)
if (n > 0) read (u, *) i
if (n > 0) backspace (u)
if (n > 0) endfile (u)
if (n > 0) inquire (unit=u, opened=there)
if (n > 0) close (u)
if (n > 0) print *, i, p, there
if (n > 0) where (a > 0.0) a = 2.0
if (n > 0) forall (i = 1:4) v(i) = i
if (n > 0) call show(v)
if (n > 0) deallocate (v)
if (n > 0) nullify (p)
do, i = 1, 3
  if (i == 2) cycle
  if (i == 3) exit
end do
if (n - 1) 10, 20, 10
10 stop 1
20 if (n > 0) go to 30
ok = .false.
30 continue
if (n > 5) stop 2
if (n > 0) continue
contains
  subroutine show(w)
    integer :: w(:)
    if (size(w) > 0) print *, w
    if (size(w) > 0) return
  end subroutine
end
