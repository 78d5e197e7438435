c     Forms of an older CFD code: Hollerith text holding ';' and '!',
c     blanks after a constant's point, DO loops ended by a labelled
c     logical IF, and a dummy aligned with the template it is given.
      subroutine cfdforms
      integer v(3), w(2), k, m
      character*70 lng
      real a(5), x, s, t
      logical c
      DATA V /4HABCD, 2*4HE!G;/, w /4h'x"y, 3hz!;/
      data lng /70ha Hollerith constant of seventy characters; with ! an
     +d ' in it, and ;./
      data a /1.,2.,3.,4.,5./
   10 format(1x, 5h a;b , i3, 39h this text is long; it holds ! and ' ok
     +, i4, 12habc;def!ghi )
   20 format(1x,38hthe rest of the line is Hollerith text
     +, i3)
      write(*,10) 3, 4
      write(*,20) 5
      write(*,'(1x,3a4,2a4)') v, w
      write(*,'(1x,a)') lng
      call holl(4hfour, 6)
      x = 1.5
      if (x.gt.0. and. x.lt.2.) print *, 'between'
      if (x.ge.2. or. x.lt.0. and. x.ne.1. e0) print *, 'outside'
      s = 0
      do 30 k = 1, 5
      c = a(k) .gt. 2.
      if (k .eq. 4) goto 30
   30 if (c) s = s + a(k)
      t = 0
      m = 0
      do 40 k = 1, 3
      do 40 i = 1, 2
      m = m + 1
   40 if (mod(m, 2) .eq. 0) t = t + a(k) * i
      m = 0
      do 50 while (m .lt. 3)
   50 if (.true.) m = m + 1
      print *, 'loops', s, t, m
      end
      subroutine holl(h, n)
      integer h, n
      write(*,'(1x,a4,i3)') h, n
      end
      subroutine ftpass(x, n)
      integer n
      real x(n)
!HPF$ TEMPLATE grid1(n)
!HPF$ DISTRIBUTE grid1(BLOCK) ONTO *
!HPF$ ALIGN (:) WITH *grid1 :: x
      x = 2 * x + 1
      print *, 'ftpass', x
      end
