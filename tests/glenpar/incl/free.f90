! Free form: a unit's whole declaration part in an included file.
program freeinc
  include 'free.inc'
  dw = 1.0d0
  k = sum(iw)
  call show
  print '(4f6.2, 2i12, 3f5.1)', v, iw, w
contains
  subroutine show
    include 'show.inc'
    print *, 'shown', m, mark
  end subroutine
end program
