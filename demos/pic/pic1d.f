! One-dimensional electrostatic particle-in-cell simulation: a thermal
! background and a drifting beam on a periodic grid cut into partitions.
! Instrumented for the steering server: start-up, registrations on entry to
! each routine and a hook pair before the statements.
! Command line: the steering server's listening port.
program beps1k
  implicit none
  integer, parameter :: indx = 7, nx = 2**indx, nxh = nx/2
  integer, parameter :: npx = 5120, npxb = 512, np = npx + npxb
  real, parameter :: tend = 5.0, dt = 0.2
  integer, parameter :: nloop = 25
  real, parameter :: vtx = 1.0, vtdx = 0.5, vdx = 5.0, avdx = 5.0
  integer, parameter :: indnvp = 1, nvp = 2**indnvp
  integer, parameter :: idps = 2, idimp = 2, nblok = 2, kblok = 2
  integer, parameter :: npmax = 3094, nxpmx = nx/nvp + 3, kxp = nxh/nvp
  integer, parameter :: nbmax = 23, ntmax = 2*nbmax, npd = 128
  character*7, parameter :: sc = 'beps1k'//char(0)
  integer npp(nblok)
  real part(idimp,npmax,nblok)
  integer maskp(npmax,nblok)
  real q(nxpmx,nblok), fx(nxpmx,nblok)
  complex qk(kxp,kblok), fxk(kxp,kblok), ffk(kxp,kblok), sctab(kxp,kblok)
  integer mixup(kxp,kblok)
  real edges(idps,nblok), scr(idps,nblok)
  integer nxp(nblok), noff(nblok), nps(nblok)
  real SUM_0(nblok)
  real sbufr(idimp,nbmax,nblok), sbufl(idimp,nbmax,nblok)
  real rbufr(idimp,nbmax,nblok), rbufl(idimp,nbmax,nblok)
  integer ihole(ntmax,nblok)
  integer jsr(idps,nblok), jsl(idps,nblok), jss(idps,nblok)
  real position(npmax,nblok), velocity(npmax,nblok)
!HPF$ DISTRIBUTE npp(BLOCK)
!HPF$ ALIGN (*,*,k) WITH npp(k) :: part, sbufr, sbufl, rbufr, rbufl
!HPF$ ALIGN (*,k) WITH npp(k) :: maskp, q, fx, qk, fxk, ffk, sctab, mixup
!HPF$ ALIGN (*,k) WITH npp(k) :: edges, scr, ihole, jsr, jsl, jss
!HPF$ ALIGN (*,k) WITH npp(k) :: position, velocity
!HPF$ ALIGN (k) WITH npp(k) :: nxp, noff, nps, SUM_0
  real LOCAL_part(2,3094,2)
  integer LOCAL_maskp(3094,2)
  real LOCAL_fx(67,2), LOCAL_q(67,2)
  integer LOCAL_mixup(32,2)
  real LOCAL_edges(2,2), LOCAL_scr(2,2)
  integer LOCAL_nxp(2), LOCAL_noff(2), LOCAL_nps(2), LOCAL_npp(2)
  real LOCAL_sbufr(2,23,2), LOCAL_sbufl(2,23,2), LOCAL_rbufr(2,23,2), LOCAL_rbufl(2,23,2)
  integer LOCAL_ihole(46,2)
  integer LOCAL_jsr(2,2), LOCAL_jsl(2,2), LOCAL_jss(2,2)
  real LOCAL_SUM_0(2)
  real LOCAL_velocity(3094,2), LOCAL_position(3094,2)
  real bb(2)
  integer kfirst, itime_1, itrans, ierr, j, k, nn, id
  real qcm, psize, rnx, qmdt, qnorm, vd0, qbg, wfield, wkin, wtot, dx
  double precision timebegin, timeend
  character*16 port
  real elapsed_time
  external elapsed_time
  data qcm, psize /-1.0, 0.8666667/

  ! Serial copies that nothing fills read as zeros.
  LOCAL_part = 0
  LOCAL_maskp = 0
  LOCAL_fx = 0
  LOCAL_q = 0
  LOCAL_mixup = 0
  LOCAL_edges = 0
  LOCAL_scr = 0
  LOCAL_nxp = 0
  LOCAL_noff = 0
  LOCAL_nps = 0
  LOCAL_npp = 0
  LOCAL_sbufr = 0
  LOCAL_sbufl = 0
  LOCAL_rbufr = 0
  LOCAL_rbufl = 0
  LOCAL_ihole = 0
  LOCAL_jsr = 0
  LOCAL_jsl = 0
  LOCAL_jss = 0
  LOCAL_SUM_0 = 0
  LOCAL_velocity = 0
  LOCAL_position = 0
  call getarg(1, port)
  call init_hpf_server(port, 'pic_sim.prj'//char(0))
  call register_var(551, id, indx, 'indx'//char(0), 0, sc, 512, 0)
  call register_var(551, id, npx, 'npx'//char(0), 0, sc, 512, 0)
  call register_var(551, id, npxb, 'npxb'//char(0), 0, sc, 512, 0)
  call register_var(552, id, tend, 'tend'//char(0), 0, sc, 512, 0)
  call register_var(552, id, dt, 'dt'//char(0), 0, sc, 512, 0)
  call register_var(552, id, vtx, 'vtx'//char(0), 0, sc, 512, 0)
  call register_var(552, id, vdx, 'vdx'//char(0), 0, sc, 512, 0)
  call register_var(552, id, vtdx, 'vtdx'//char(0), 0, sc, 512, 0)
  call register_var(552, id, avdx, 'avdx'//char(0), 0, sc, 512, 0)
  call register_var(551, id, indnvp, 'indnvp'//char(0), 0, sc, 512, 0)
  call register_var(551, id, idps, 'idps'//char(0), 0, sc, 512, 0)
  call register_var(551, id, idimp, 'idimp'//char(0), 0, sc, 512, 0)
  call register_var(551, id, np, 'np'//char(0), 0, sc, 512, 0)
  call register_var(551, id, nx, 'nx'//char(0), 0, sc, 512, 0)
  call register_var(551, id, nxh, 'nxh'//char(0), 0, sc, 512, 0)
  call register_var(551, id, nloop, 'nloop'//char(0), 0, sc, 512, 0)
  call register_var(551, id, nvp, 'nvp'//char(0), 0, sc, 512, 0)
  call register_var(551, id, nblok, 'nblok'//char(0), 0, sc, 512, 0)
  call register_var(551, id, npmax, 'npmax'//char(0), 0, sc, 512, 0)
  call register_var(551, id, nxpmx, 'nxpmx'//char(0), 0, sc, 512, 0)
  call register_var(551, id, kxp, 'kxp'//char(0), 0, sc, 512, 0)
  call register_var(551, id, kblok, 'kblok'//char(0), 0, sc, 512, 0)
  call register_var(551, id, nbmax, 'nbmax'//char(0), 0, sc, 512, 0)
  call register_var(551, id, ntmax, 'ntmax'//char(0), 0, sc, 512, 0)
  call register_var(551, id, npd, 'npd'//char(0), 0, sc, 512, 0)
  call register_var(552, id, LOCAL_part, 'LOCAL_part'//char(0), 3, sc, 0, 0, lbound(LOCAL_part), ubound(LOCAL_part))
  call register_var(551, id, LOCAL_maskp, 'LOCAL_maskp'//char(0), 2, sc, 0, 0, lbound(LOCAL_maskp), ubound(LOCAL_maskp))
  call register_var(552, id, LOCAL_fx, 'LOCAL_fx'//char(0), 2, sc, 0, 0, lbound(LOCAL_fx), ubound(LOCAL_fx))
  call register_var(552, id, LOCAL_q, 'LOCAL_q'//char(0), 2, sc, 0, 0, lbound(LOCAL_q), ubound(LOCAL_q))
  call register_var(551, id, LOCAL_mixup, 'LOCAL_mixup'//char(0), 2, sc, 0, 0, lbound(LOCAL_mixup), ubound(LOCAL_mixup))
  call register_var(552, id, LOCAL_edges, 'LOCAL_edges'//char(0), 2, sc, 0, 0, lbound(LOCAL_edges), ubound(LOCAL_edges))
  call register_var(551, id, LOCAL_nxp, 'LOCAL_nxp'//char(0), 1, sc, 0, 0, lbound(LOCAL_nxp), ubound(LOCAL_nxp))
  call register_var(551, id, LOCAL_noff, 'LOCAL_noff'//char(0), 1, sc, 0, 0, lbound(LOCAL_noff), ubound(LOCAL_noff))
  call register_var(551, id, LOCAL_nps, 'LOCAL_nps'//char(0), 1, sc, 0, 0, lbound(LOCAL_nps), ubound(LOCAL_nps))
  call register_var(551, id, LOCAL_npp, 'LOCAL_npp'//char(0), 1, sc, 0, 0, lbound(LOCAL_npp), ubound(LOCAL_npp))
  call register_var(552, id, LOCAL_sbufr, 'LOCAL_sbufr'//char(0), 3, sc, 0, 0, lbound(LOCAL_sbufr), ubound(LOCAL_sbufr))
  call register_var(552, id, LOCAL_sbufl, 'LOCAL_sbufl'//char(0), 3, sc, 0, 0, lbound(LOCAL_sbufl), ubound(LOCAL_sbufl))
  call register_var(552, id, LOCAL_rbufr, 'LOCAL_rbufr'//char(0), 3, sc, 0, 0, lbound(LOCAL_rbufr), ubound(LOCAL_rbufr))
  call register_var(552, id, LOCAL_rbufl, 'LOCAL_rbufl'//char(0), 3, sc, 0, 0, lbound(LOCAL_rbufl), ubound(LOCAL_rbufl))
  call register_var(551, id, LOCAL_ihole, 'LOCAL_ihole'//char(0), 2, sc, 0, 0, lbound(LOCAL_ihole), ubound(LOCAL_ihole))
  call register_var(551, id, LOCAL_jsr, 'LOCAL_jsr'//char(0), 2, sc, 0, 0, lbound(LOCAL_jsr), ubound(LOCAL_jsr))
  call register_var(551, id, LOCAL_jsl, 'LOCAL_jsl'//char(0), 2, sc, 0, 0, lbound(LOCAL_jsl), ubound(LOCAL_jsl))
  call register_var(552, id, LOCAL_scr, 'LOCAL_scr'//char(0), 2, sc, 0, 0, lbound(LOCAL_scr), ubound(LOCAL_scr))
  call register_var(551, id, LOCAL_jss, 'LOCAL_jss'//char(0), 2, sc, 0, 0, lbound(LOCAL_jss), ubound(LOCAL_jss))
  call register_var(552, id, LOCAL_SUM_0, 'LOCAL_SUM_0'//char(0), 1, sc, 0, 0, lbound(LOCAL_SUM_0), ubound(LOCAL_SUM_0))
  call register_var(551, id, nn, 'nn'//char(0), 0, sc, 0, 0)
  call register_var(552, id, dx, 'dx'//char(0), 0, sc, 0, 0)
  call register_var(553, id, timebegin, 'timebegin'//char(0), 0, sc, 0, 0)
  call register_var(553, id, timeend, 'timeend'//char(0), 0, sc, 0, 0)
  call register_var(551, id, j, 'j'//char(0), 0, sc, 0, 0)
  call register_var(551, id, k, 'k'//char(0), 0, sc, 0, 0)
  call register_var(551, id, itime_1, 'itime_1'//char(0), 0, sc, 0, 0)
  call register_var(552, id, position, 'position'//char(0), 2, sc, 262146, 1, lbound(position), ubound(position))
  call register_var(552, id, velocity, 'velocity'//char(0), 2, sc, 262146, 1, lbound(velocity), ubound(velocity))
  call register_var(552, id, LOCAL_velocity, 'LOCAL_velocity'//char(0), 2, sc, 0, 0, lbound(LOCAL_velocity), ubound(LOCAL_velocity))
  call register_var(552, id, LOCAL_position, 'LOCAL_position'//char(0), 2, sc, 0, 0, lbound(LOCAL_position), ubound(LOCAL_position))
  call register_var(552, id, bb, 'bb'//char(0), 1, sc, 2, 0, lbound(bb), ubound(bb))

  call hook(200, sc)
  kfirst = 1
  call hook(204, sc)
  itime_1 = 0
  call hook(205, sc)
  rnx = real(nx)
  call hook(206, sc)
  qmdt = qcm*dt
  call hook(207, sc)
  qnorm = rnx/5632.0
  call hook(208, sc)
  vd0 = 0.0
  call hook(212, sc)
  write (6,*) 'beg', elapsed_time()
  call hook(213, sc)
  call dcomp1(edges, nxp, noff, nx, kfirst, nvp, idps, nblok, npp)
  call hook(214, sc)
  write (6,*) 'after decomp', elapsed_time()
  call hook(217, sc)
  itrans = 0
  call hook(218, sc)
  call pfft1r(qk, fxk, itrans, mixup, sctab, indx, kfirst, kxp, kblok, npp)
  call hook(219, sc)
  write (6,*) 'after fft', elapsed_time()
  call hook(221, sc)
  call ppois1(qk, fxk, itrans, ffk, psize, qnorm, wfield, nx, kfirst, kxp, kblok, npp)
  call hook(222, sc)
  write (6,*) 'after ppois', elapsed_time()
  call hook(227, sc)
!HPF$ INDEPENDENT
  do j = 1, nblok
    nps(j) = 1
    npp(j) = 0
    do k = 1, nxp(j) + 3
      q(k,j) = 0.0
    end do
  end do
  call hook(237, sc)
  write (6,*) 'after loop', elapsed_time()
  call hook(239, sc)
  call pistr1(part, edges, npp, nps, vtx, vd0, npx, nx, idimp, npmax, nblok, idps)
  call hook(240, sc)
  write (6,*) 'after pistr1', elapsed_time()
  call hook(245, sc)
!HPF$ INDEPENDENT
  do j = 1, nblok
    nps(j) = npp(j) + 1
  end do
  call hook(250, sc)
  call pistr1(part, edges, npp, nps, vtdx, vdx, npxb, nx, idimp, npmax, nblok, idps)
  call hook(251, sc)
  write (6,*) 'after pistr1', elapsed_time()
  call hook(255, sc)
  call pdost1(part, q, npp, noff, qcm, idimp, npmax, nblok, nxpmx)
  call hook(256, sc)
  write (6,*) 'after pdost', elapsed_time()
  call hook(258, sc)
  qbg = -(qcm/qnorm)
  call hook(260, sc)
!HPF$ INDEPENDENT
  do j = 1, nblok
    do k = 1, nxp(j)
      q(k+1,j) = q(k+1,j) + qbg
    end do
  end do
  call hook(267, sc)
  bb(1) = 1.0
  call hook(268, sc)
  bb(2) = 5632.0
  call hook(274, sc)
  call timer(timebegin)
  call hook(275, sc)
30 if (itime_1 >= nloop) go to 40
  call hook(276, sc)
  write (6,*) 't = ', itime_1
  call hook(281, sc)
  position = part(1,:,:)
  call hook(282, sc)
  velocity = part(2,:,:)
  call hook(285, sc)
  itrans = -1
  call hook(289, sc)
  call cppfp1(q, qk, itrans, scr, kfirst, nvp, nxpmx, nblok, kxp, kblok, idps, npp)
  call hook(290, sc)
  write (6,*) 'after cppfp', elapsed_time()
  call hook(291, sc)
  call pfft1r(qk, fxk, itrans, mixup, sctab, indx, kfirst, kxp, kblok, npp)
  call hook(292, sc)
  write (6,*) 'after ifft', elapsed_time()
  call hook(297, sc)
  call ppois1(qk, fxk, itrans, ffk, psize, qnorm, wfield, nx, kfirst, kxp, kblok, npp)
  call hook(298, sc)
  write (6,*) 'after ppois', elapsed_time()
  call hook(302, sc)
  itrans = 1
  call hook(303, sc)
  call pfft1r(fxk, qk, itrans, mixup, sctab, indx, kfirst, kxp, kblok, npp)
  call hook(304, sc)
  write (6,*) 'after dfft', elapsed_time()
  call hook(308, sc)
  call cppfp1(fx, fxk, itrans, scr, kfirst, nvp, nxpmx, nblok, kxp, kblok, idps, npp)
  call hook(309, sc)
  write (6,*) 'after cppfp', elapsed_time()
  call hook(318, sc)
!HPF$ INDEPENDENT
  do j = 1, nblok
    do k = 1, nxp(j) + 3
      q(k,j) = 0.0
    end do
  end do
  call hook(326, sc)
  wkin = 0.0
  call hook(332, sc)
  call ppush1(part, fx, npp, noff, qmdt, dt, wkin, idimp, npmax, nblok, nxpmx)
  call hook(333, sc)
  write (6,*) 'after ppush', elapsed_time()
  call hook(338, sc)
  call pmove1(part, edges, npp, sbufr, sbufl, rbufr, rbufl, ihole, jsr, jsl, jss, &
              nx, kfirst, nvp, idimp, npmax, nblok, idps, nbmax, ntmax, ierr)
  call hook(339, sc)
  write (6,*) 'after pmove', elapsed_time()
  call hook(343, sc)
  call pdost1(part, q, npp, noff, qcm, idimp, npmax, nblok, nxpmx)
  call hook(344, sc)
  write (6,*) 'after pdost', elapsed_time()
  call hook(349, sc)
!HPF$ INDEPENDENT
  do j = 1, nblok
    do k = 1, nxp(j)
      q(k+1,j) = q(k+1,j) + qbg
    end do
  end do
  call hook(360, sc)
  wtot = wkin + wfield
  call hook(361, sc)
  write (6,*) ' field, kinetic, total energies = ', wfield, wkin, wtot
  call hook(363, sc)
  itime_1 = itime_1 + 1
  call hook(364, sc)
  go to 30
40 continue
  call hook(367, sc)
  call timer(timeend)
  call hook(368, sc)
  write (6,*) 'total elapsed time', timeend - timebegin
  call hook(375, sc)
  stop
  call hook(376, sc)
end program beps1k

! The hook pair that stands before a statement of line L of routine scope.
subroutine hook(l, scope)
  implicit none
  integer l
  character*(*) scope
  call setjmp(l, 'pic1d.f'//char(0))
  call hpf_server(l, scope, 'pic1d.f'//char(0))
end subroutine hook

! Time of day in seconds since midnight, millisecond resolution.
subroutine timer(t)
  implicit none
  double precision t
  character*6, parameter :: sc = 'timer'//char(0)
  integer, save :: val(8)
  integer id
  call register_var(551, id, val, 'val'//char(0), 1, sc, 2, 0, lbound(val), ubound(val))
  call register_var(553, id, t, 't'//char(0), 0, sc, 0, 0)
  call hook(384, sc)
  call date_and_time(values=val)
  call hook(386, sc)
  t = ((val(7) + val(8)*0.001d0) + val(6)*60.0d0) + val(5)*3600.0d0
  call hook(388, sc)
end subroutine timer

! Wall-clock seconds since the previous call (0.0 on the first).
real function elapsed_time()
  implicit none
  character*13, parameter :: sc = 'elapsed_time'//char(0)
  ! Saved so that the registered addresses stay valid after a return.
  integer, save :: clock_count, clock_rate, clock_max
  integer, save :: last_count
  logical, save :: system_clock_not_yet_called = .true.
  integer id
  call register_var(551, id, clock_count, 'clock_count'//char(0), 0, sc, 0, 0)
  call register_var(551, id, clock_rate, 'clock_rate'//char(0), 0, sc, 0, 0)
  call register_var(551, id, clock_max, 'clock_max'//char(0), 0, sc, 0, 0)
  call register_var(551, id, last_count, 'last_count'//char(0), 0, sc, 8192, 0)
  call register_var(555, id, system_clock_not_yet_called, 'system_clock_not_yet_called'//char(0), 0, sc, 8192, 0)
  call hook(398, sc)
  call system_clock(clock_count, clock_rate, clock_max)
  call hook(399, sc)
  if (system_clock_not_yet_called) then
    call hook(400, sc)
    system_clock_not_yet_called = .false.
    call hook(401, sc)
    elapsed_time = 0.0
  else if (clock_count >= last_count) then
    call hook(403, sc)
    elapsed_time = real(clock_count - last_count)/real(clock_rate)
    call hook(406, sc)
  else
    elapsed_time = real(clock_max - last_count + clock_count)/real(clock_rate)
  end if
  call hook(408, sc)
  last_count = clock_count
  call hook(409, sc)
end function elapsed_time

! Cuts the nx cells into nvp partitions of equal width.
subroutine dcomp1(edges, nxp, noff, nx, kfirst, nvp, idps, nblok, npp)
  implicit none
  integer nx, kfirst, nvp, idps, nblok
  real edges(idps,nblok)
  integer nxp(nblok), noff(nblok), npp(nblok)
!HPF$ DISTRIBUTE npp(BLOCK)
!HPF$ ALIGN edges(*,k) WITH npp(k)
!HPF$ ALIGN (k) WITH npp(k) :: nxp, noff
  character*7, parameter :: sc = 'dcomp1'//char(0)
  ! Serial copies for the server; kept from the first call on, so that the
  ! registered storage outlives every call.
  real, allocatable, save :: LOCAL_edges(:,:)
  integer, allocatable, save :: LOCAL_nxp(:), LOCAL_noff(:), LOCAL_npp(:)
  integer kshift, iright, k, kb, id
  real pwidth
  if (.not. allocated(LOCAL_edges)) then
    allocate(LOCAL_edges(idps,nblok), LOCAL_nxp(nblok), LOCAL_noff(nblok), LOCAL_npp(nblok))
    LOCAL_edges = 0
    LOCAL_nxp = 0
    LOCAL_noff = 0
    LOCAL_npp = 0
  end if
  call register_var(552, id, LOCAL_edges, 'LOCAL_edges'//char(0), 2, sc, 0, 0, lbound(LOCAL_edges), ubound(LOCAL_edges))
  call register_var(551, id, LOCAL_nxp, 'LOCAL_nxp'//char(0), 1, sc, 0, 0, lbound(LOCAL_nxp), ubound(LOCAL_nxp))
  call register_var(551, id, LOCAL_noff, 'LOCAL_noff'//char(0), 1, sc, 0, 0, lbound(LOCAL_noff), ubound(LOCAL_noff))
  call register_var(551, id, LOCAL_npp, 'LOCAL_npp'//char(0), 1, sc, 0, 0, lbound(LOCAL_npp), ubound(LOCAL_npp))
  call hook(428, sc)
  kshift = kfirst - 2
  call hook(429, sc)
  pwidth = real(nx)/real(nvp)
  call hook(431, sc)
!HPF$ INDEPENDENT
  do k = 1, nblok
    kb = k + kshift
    edges(1,k) = pwidth*real(kb)
    edges(2,k) = pwidth*real(kb + 1)
    iright = int(edges(2,k) + 0.5)
    noff(k) = int(edges(1,k) + 0.5)
    nxp(k) = iright - noff(k)
  end do
  call hook(440, sc)
end subroutine dcomp1

! Appends npx particles evenly spaced over the grid, velocities vth times
! normal deviates shifted to the mean drift vdr.
subroutine pistr1(part, edges, npp, nps, vth, vdr, npx, nx, idimp, npmax, nblok, idps)
  implicit none
  integer npx, nx, idimp, npmax, nblok, idps
  real part(idimp,npmax,nblok), edges(idps,nblok), vth, vdr
  integer npp(nblok), nps(nblok)
!HPF$ DISTRIBUTE npp(BLOCK)
!HPF$ ALIGN (*,*,k) WITH npp(k) :: part
!HPF$ ALIGN edges(*,k) WITH npp(k)
!HPF$ ALIGN nps(k) WITH npp(k)
  character*7, parameter :: sc = 'pistr1'//char(0)
  real, allocatable, save :: LOCAL_part(:,:,:), LOCAL_edges(:,:)
  integer, allocatable, save :: LOCAL_nps(:), LOCAL_npp(:)
  ! Random numbers of one call; a larger call takes new storage and leaves
  ! the old one to the server, which keeps the first registration.
  double precision, pointer, save :: temp(:) => null()
  double precision ranorm
  external ranorm
  real dxp, vsum, rdum, x, v, s
  integer npxl, jj, i, j, k, id
  if (.not. allocated(LOCAL_part)) then
    allocate(LOCAL_part(idimp,npmax,nblok), LOCAL_edges(idps,nblok), LOCAL_nps(nblok), LOCAL_npp(nblok))
    LOCAL_part = 0
    LOCAL_edges = 0
    LOCAL_nps = 0
    LOCAL_npp = 0
  end if
  if (.not. associated(temp)) then
    allocate(temp(npx))
  else if (size(temp) < npx) then
    allocate(temp(npx))
  end if
  call register_var(552, id, LOCAL_part, 'LOCAL_part'//char(0), 3, sc, 0, 0, lbound(LOCAL_part), ubound(LOCAL_part))
  call register_var(551, id, LOCAL_nps, 'LOCAL_nps'//char(0), 1, sc, 0, 0, lbound(LOCAL_nps), ubound(LOCAL_nps))
  call register_var(552, id, LOCAL_edges, 'LOCAL_edges'//char(0), 2, sc, 0, 0, lbound(LOCAL_edges), ubound(LOCAL_edges))
  call register_var(551, id, LOCAL_npp, 'LOCAL_npp'//char(0), 1, sc, 0, 0, lbound(LOCAL_npp), ubound(LOCAL_npp))
  call register_var(553, id, temp, 'temp'//char(0), 1, sc, 2, 0, (/1/), (/npx/))
  call hook(470, sc)
  dxp = real(nx)/real(npx)
  call hook(472, sc)
  npxl = npx/nblok
  call hook(473, sc)
  do 10 i = 1, npx
    call hook(474, sc)
    temp(i) = ranorm(rdum)
    call hook(475, sc)
10 continue
  call hook(477, sc)
!HPF$ INDEPENDENT
  do k = 1, nblok
    do j = 1, npxl
      jj = j + npxl*(k - 1)
      x = dxp*(real(jj) - 0.5)
      v = vth*temp(jj)
      npp(k) = npp(k) + 1
      part(1,npp(k),k) = x
      part(2,npp(k),k) = v
    end do
  end do
  call hook(489, sc)
  vsum = 0.0
  call hook(491, sc)
  s = 0.0
  do k = 1, nblok
    do j = nps(k), npp(k)
      s = s + part(2,j,k)
    end do
  end do
  vsum = vsum + s
  call hook(500, sc)
  vsum = vsum/real(npx) - vdr
  call hook(502, sc)
!HPF$ INDEPENDENT
  do k = 1, nblok
    do j = nps(k), npp(k)
      part(2,j,k) = part(2,j,k) - vsum
    end do
  end do
  call hook(508, sc)
end subroutine pistr1

! Normal deviates by the Box-Muller method from two multiplicative
! generators on 62-bit states, kept as pairs of 31-bit words.
double precision function ranorm_XX(rdum) result(ranorm)
  implicit none
  real rdum
  character*10, parameter :: sc = 'ranorm_XX'//char(0)
  integer, save :: r1 = 885098780, r2 = 1824280461, r4 = 1396483093, r5 = 55318673
  integer, save :: ipair = 0
  double precision, save :: h1l = 65531.0d0, h1u = 32767.0d0, h2l = 65525.0d0, r0 = 0.0d0
  ! Saved only so that their registered addresses stay valid.
  double precision, save :: r3, asc, bsc, temp
  integer i1, i2, id
  call register_var(551, id, r1, 'r1'//char(0), 0, sc, 8192, 0)
  call register_var(551, id, r2, 'r2'//char(0), 0, sc, 8192, 0)
  call register_var(551, id, r4, 'r4'//char(0), 0, sc, 8192, 0)
  call register_var(551, id, r5, 'r5'//char(0), 0, sc, 8192, 0)
  call register_var(553, id, ranorm, 'ranorm'//char(0), 0, sc, 0, 0)
  call register_var(553, id, h1l, 'h1l'//char(0), 0, sc, 8192, 0)
  call register_var(553, id, h1u, 'h1u'//char(0), 0, sc, 8192, 0)
  call register_var(553, id, h2l, 'h2l'//char(0), 0, sc, 8192, 0)
  call register_var(553, id, r0, 'r0'//char(0), 0, sc, 8192, 0)
  call register_var(553, id, r3, 'r3'//char(0), 0, sc, 0, 0)
  call register_var(553, id, asc, 'asc'//char(0), 0, sc, 0, 0)
  call register_var(553, id, bsc, 'bsc'//char(0), 0, sc, 0, 0)
  call register_var(553, id, temp, 'temp'//char(0), 0, sc, 0, 0)
  call hook(1443, sc)
  if (ipair == 0) go to 20
  call hook(1444, sc)
  ranorm = r0
  call hook(1445, sc)
  r0 = 0.0d0
  call hook(1446, sc)
  ipair = 0
  call hook(1447, sc)
  return
  call hook(1449, sc)
20 asc = 65536.0d0
  call hook(1450, sc)
  bsc = asc*asc
  call hook(1451, sc)
  i1 = r1 - (r1/65536)*65536
  call hook(1452, sc)
  r3 = dble(i1)*(asc*h1u) + dble(r1)*h1l
  call hook(1453, sc)
  i1 = int(r3/bsc)
  call hook(1454, sc)
  r3 = r3 - dble(i1)*bsc
  call hook(1455, sc)
  bsc = 0.5d0*bsc
  call hook(1456, sc)
  i1 = r2/65536
  call hook(1457, sc)
  i2 = r2 - i1*65536
  call hook(1458, sc)
  r0 = dble(i2)*(asc*h1u) + dble(r2)*h1l
  call hook(1459, sc)
  asc = 1.0d0/bsc
  call hook(1460, sc)
  i2 = int(r0*asc)
  call hook(1461, sc)
  r2 = int(r0 - dble(i2)*bsc)
  call hook(1462, sc)
  r3 = dble(i1)*(h1u + h1u) + (dble(i2) + r3)
  call hook(1463, sc)
  i2 = int(r3*asc)
  call hook(1464, sc)
  r1 = int(r3 - dble(i2)*bsc)
  call hook(1465, sc)
  temp = sqrt(-(2.0d0*log(asc*(dble(r1) + asc*dble(r2)))))
  call hook(1466, sc)
  asc = 65536.0d0
  call hook(1467, sc)
  bsc = asc*asc
  call hook(1468, sc)
  i1 = r4 - (r4/65536)*65536
  call hook(1469, sc)
  r3 = dble(i1)*(asc*h1u) + dble(r4)*h2l
  call hook(1470, sc)
  i1 = int(r3/bsc)
  call hook(1471, sc)
  r3 = r3 - dble(i1)*bsc
  call hook(1472, sc)
  bsc = 0.5d0*bsc
  call hook(1473, sc)
  i1 = r5/65536
  call hook(1474, sc)
  i2 = r5 - i1*65536
  call hook(1475, sc)
  r0 = dble(i2)*(asc*h1u) + dble(r5)*h2l
  call hook(1476, sc)
  asc = 1.0d0/bsc
  call hook(1477, sc)
  i2 = int(r0*asc)
  call hook(1478, sc)
  r5 = int(r0 - dble(i2)*bsc)
  call hook(1479, sc)
  r3 = dble(i1)*(h1u + h1u) + (dble(i2) + r3)
  call hook(1480, sc)
  i2 = int(r3*asc)
  call hook(1481, sc)
  r4 = int(r3 - dble(i2)*bsc)
  call hook(1482, sc)
  r0 = asc*((dble(r4) + asc*dble(r5))*6.28318530717959d0)
  call hook(1483, sc)
  ranorm = temp*sin(r0)
  call hook(1484, sc)
  r0 = temp*cos(r0)
  call hook(1485, sc)
  ipair = 1
  call hook(1486, sc)
  return
  call hook(1487, sc)
end function ranorm_XX

! Adds the charge qcm of every particle to q with quadratic weights.
subroutine pdost1(part, q, npp, noff, qcm, idimp, npmax, nblok, nxpmx)
  implicit none
  integer idimp, npmax, nblok, nxpmx
  real part(idimp,npmax,nblok), q(nxpmx,nblok), qcm
  integer npp(nblok), noff(nblok)
!HPF$ DISTRIBUTE npp(BLOCK)
!HPF$ ALIGN (*,*,k) WITH npp(k) :: part
!HPF$ ALIGN (*,k) WITH npp(k) :: q
!HPF$ ALIGN noff(k) WITH npp(k)
  character*7, parameter :: sc = 'pdost1'//char(0)
  real, allocatable, save :: LOCAL_q(:,:), LOCAL_part(:,:,:)
  integer, allocatable, save :: LOCAL_noff(:), LOCAL_npp(:)
  integer j, l, n, i, id
  real x, dx
  if (.not. allocated(LOCAL_q)) then
    allocate(LOCAL_q(nxpmx,nblok), LOCAL_part(idimp,npmax,nblok), LOCAL_noff(nblok), LOCAL_npp(nblok))
    LOCAL_q = 0
    LOCAL_part = 0
    LOCAL_noff = 0
    LOCAL_npp = 0
  end if
  call register_var(552, id, LOCAL_q, 'LOCAL_q'//char(0), 2, sc, 0, 0, lbound(LOCAL_q), ubound(LOCAL_q))
  call register_var(552, id, LOCAL_part, 'LOCAL_part'//char(0), 3, sc, 0, 0, lbound(LOCAL_part), ubound(LOCAL_part))
  call register_var(551, id, LOCAL_noff, 'LOCAL_noff'//char(0), 1, sc, 0, 0, lbound(LOCAL_noff), ubound(LOCAL_noff))
  call register_var(551, id, LOCAL_npp, 'LOCAL_npp'//char(0), 1, sc, 0, 0, lbound(LOCAL_npp), ubound(LOCAL_npp))
  call hook(527, sc)
!HPF$ INDEPENDENT
  do l = 1, nblok
    do j = 1, npp(l)
      x = part(1,j,l)
      n = int(x + 0.5)
      dx = x - real(n)
      i = n - noff(l) + 2
      q(i,l) = q(i,l) + qcm*(0.75 - dx*dx)
      q(i+1,l) = q(i+1,l) + (dx + 0.5)**2*(qcm*0.5)
      q(i-1,l) = q(i-1,l) + (qcm*0.5)*(0.5 - dx)**2
    end do
  end do
  call hook(542, sc)
end subroutine pdost1

! Grid array with guard points <-> transform form. itrans < 0 packs f into
! fk and adds the neighbours' guard charge; itrans > 0 unpacks fk into f and
! fills the guard points from the neighbours.
subroutine cppfp1(f, fk, itrans, scr, kfirst, nvp, nxpmx, nblok, kxp, kblok, idps, npp)
  implicit none
  integer itrans, kfirst, nvp, nxpmx, nblok, kxp, kblok, idps
  real f(nxpmx,nblok), scr(idps,nblok)
  complex fk(kxp,kblok)
  integer npp(nblok)
!HPF$ DISTRIBUTE npp(BLOCK)
!HPF$ ALIGN (*,k) WITH npp(k) :: f, fk, scr
  character*7, parameter :: sc = 'cppfp1'//char(0)
  real, allocatable, save :: LOCAL_f(:,:), LOCAL_scr(:,:)
  integer, allocatable, save :: LOCAL_npp(:)
  integer j, l, lt, rt, ks, kxp2, id
  if (.not. allocated(LOCAL_f)) then
    allocate(LOCAL_f(nxpmx,nblok), LOCAL_scr(idps,nblok), LOCAL_npp(nblok))
    LOCAL_f = 0
    LOCAL_scr = 0
    LOCAL_npp = 0
  end if
  call register_var(552, id, LOCAL_f, 'LOCAL_f'//char(0), 2, sc, 0, 0, lbound(LOCAL_f), ubound(LOCAL_f))
  call register_var(552, id, LOCAL_scr, 'LOCAL_scr'//char(0), 2, sc, 0, 0, lbound(LOCAL_scr), ubound(LOCAL_scr))
  call register_var(551, id, LOCAL_npp, 'LOCAL_npp'//char(0), 1, sc, 0, 0, lbound(LOCAL_npp), ubound(LOCAL_npp))
  call hook(562, sc)
  ks = kfirst - 2
  call hook(563, sc)
  kxp2 = 2*kxp
  call hook(564, sc)
  if (itrans < 0) then
!HPF$ INDEPENDENT
    do l = 1, min(nblok, kblok)
      do j = 1, kxp
        fk(j,l) = cmplx(f(2*j,l), f(2*j+1,l))
      end do
    end do
    ! Every process holds the whole of f: the neighbours' values are at hand.
    call hook(577, sc)
!HPF$ INDEPENDENT
    do l = 1, min(nblok, kblok)
      lt = l + ks
      if (lt < 1) lt = lt + nvp
      rt = l + ks + 2
      if (rt > nvp) rt = rt - nvp
      scr(1,l) = f(kxp2+2,lt)
      scr(2,l) = f(kxp2+3,lt)
      fk(1,l) = fk(1,l) + cmplx(scr(1,l), scr(2,l))
      scr(1,l) = f(1,rt)
      fk(kxp,l) = cmplx(real(fk(kxp,l)), aimag(fk(kxp,l)) + scr(1,l))
    end do
    call hook(597, sc)
  else if (itrans > 0) then
!HPF$ INDEPENDENT
    do l = 1, min(nblok, kblok)
      do j = 1, kxp
        f(2*j,l) = real(fk(j,l))
        f(2*j+1,l) = aimag(fk(j,l))
      end do
    end do
    call hook(611, sc)
!HPF$ INDEPENDENT
    do l = 1, min(nblok, kblok)
      lt = l + ks
      if (lt < 1) lt = lt + nvp
      rt = l + ks + 2
      if (rt > nvp) rt = rt - nvp
      f(1,l) = aimag(fk(kxp,lt))
      f(kxp2+2,l) = real(fk(1,rt))
      f(kxp2+3,l) = aimag(fk(1,rt))
    end do
    call hook(629, sc)
  end if
end subroutine cppfp1

! Field solver in transform form: itrans = 0 prepares the table ffk,
! otherwise fxk = -i*k*(smoothed potential factor)*qk and the field energy.
subroutine ppois1(qk, fxk, itrans, ffk, psize, qnorm, wfield, nx, kfirst, kxp, kblok, npp)
  implicit none
  integer itrans, nx, kfirst, kxp, kblok
  complex qk(kxp,kblok), fxk(kxp,kblok), ffk(kxp,kblok)
  real psize, qnorm, wfield
  integer npp(kblok)
!HPF$ DISTRIBUTE npp(BLOCK)
!HPF$ ALIGN (*,k) WITH npp(k) :: qk, fxk, ffk
  character*7, parameter :: sc = 'ppois1'//char(0)
  integer, allocatable, save :: LOCAL_npp(:)
  integer nxh, ks, j, l, moff, id
  real dk, kw, s, u, v, w, wsum
  if (.not. allocated(LOCAL_npp)) then
    allocate(LOCAL_npp(kblok))
    LOCAL_npp = 0
  end if
  call register_var(551, id, LOCAL_npp, 'LOCAL_npp'//char(0), 1, sc, 0, 0, lbound(LOCAL_npp), ubound(LOCAL_npp))
  call hook(655, sc)
  nxh = nx/2
  call hook(656, sc)
  dk = 6.2831853/real(nx)
  call hook(657, sc)
  ks = kfirst - 2
  call hook(658, sc)
  if (itrans /= 0) go to 30
  call hook(659, sc)
  if (kfirst > nxh) return
  call hook(664, sc)
!HPF$ INDEPENDENT
  do l = 1, kblok
    moff = kxp*(l + ks) - 1
    do j = 1, kxp
      kw = dk*real(j + moff)
      s = exp(-((kw*psize)**2*0.5))
      if (kw == 0.0) then
        ffk(j,l) = cmplx(0.0, 1.0)
      else
        ffk(j,l) = cmplx(((s*qnorm)/kw)*kw, s)
      end if
    end do
  end do
  call hook(677, sc)
  return
30 wfield = 0.0
  call hook(682, sc)
  if (kfirst > nxh) go to 40
  call hook(684, sc)
  wsum = 0.0
  do l = 1, kblok
    moff = kxp*(l + ks) - 1
    w = 0.0
    do j = 1, kxp
      u = real(ffk(j,l))*aimag(ffk(j,l))
      v = (real(j + moff)*dk)*u
      fxk(j,l) = cmplx(aimag(qk(j,l))*v, -(real(qk(j,l))*v))
      w = w + u*(real(qk(j,l))**2 + aimag(qk(j,l))**2)
    end do
    wsum = wsum + w
  end do
  wfield = wfield + wsum
  call hook(696, sc)
40 continue
  call hook(698, sc)
  wfield = real(nx)*wfield
  call hook(699, sc)
end subroutine ppois1

! Leap-frog push with the field interpolated by the deposit's weights; adds
! the time-centred kinetic energy to wkin.
subroutine ppush1(part, fx, npp, noff, qmdt, dt, wkin, idimp, npmax, nblok, nxpmx)
  implicit none
  integer idimp, npmax, nblok, nxpmx
  real part(idimp,npmax,nblok), fx(nxpmx,nblok), qmdt, dt, wkin
  integer npp(nblok), noff(nblok)
!HPF$ DISTRIBUTE npp(BLOCK)
!HPF$ ALIGN (*,*,k) WITH npp(k) :: part
!HPF$ ALIGN (*,k) WITH npp(k) :: fx
!HPF$ ALIGN noff(k) WITH npp(k)
  character*7, parameter :: sc = 'ppush1'//char(0)
  real, allocatable, save :: LOCAL_fx(:,:), LOCAL_part(:,:,:)
  integer, allocatable, save :: LOCAL_noff(:), LOCAL_npp(:)
  integer j, l, n, i, id
  real s, x, dx, a, v, vnew, psum
  if (.not. allocated(LOCAL_fx)) then
    allocate(LOCAL_fx(nxpmx,nblok), LOCAL_part(idimp,npmax,nblok), LOCAL_noff(nblok), LOCAL_npp(nblok))
    LOCAL_fx = 0
    LOCAL_part = 0
    LOCAL_noff = 0
    LOCAL_npp = 0
  end if
  call register_var(552, id, LOCAL_fx, 'LOCAL_fx'//char(0), 2, sc, 0, 0, lbound(LOCAL_fx), ubound(LOCAL_fx))
  call register_var(552, id, LOCAL_part, 'LOCAL_part'//char(0), 3, sc, 0, 0, lbound(LOCAL_part), ubound(LOCAL_part))
  call register_var(551, id, LOCAL_noff, 'LOCAL_noff'//char(0), 1, sc, 0, 0, lbound(LOCAL_noff), ubound(LOCAL_noff))
  call register_var(551, id, LOCAL_npp, 'LOCAL_npp'//char(0), 1, sc, 0, 0, lbound(LOCAL_npp), ubound(LOCAL_npp))
  call hook(726, sc)
  s = 0.0
  call hook(727, sc)
  psum = 0.0
!HPF$ INDEPENDENT, REDUCTION(psum)
  do l = 1, nblok
    do j = 1, npp(l)
      x = part(1,j,l)
      n = int(x + 0.5)
      dx = x - real(n)
      i = n - noff(l) + 2
      a = (fx(i-1,l)*(0.5 - dx)**2 + fx(i+1,l)*(0.5 + dx)**2)*0.5 + fx(i,l)*(0.75 - dx*dx)
      v = part(2,j,l)
      vnew = v + a*qmdt
      psum = psum + (vnew + v)**2
      part(2,j,l) = vnew
      part(1,j,l) = x + vnew*dt
    end do
  end do
  s = s + psum
  call hook(761, sc)
  wkin = wkin + s*0.125
  call hook(762, sc)
end subroutine ppush1

! Moves the particles that left their partition to the partition that holds
! their position, through buffers of nbmax particles per direction and pass.
subroutine pmove1(part, edges, npp, sbufr, sbufl, rbufr, rbufl, ihole, jsr, jsl, jss, &
                  nx, kfirst, nvp, idimp, npmax, nblok, idps, nbmax, ntmax, ierr)
  implicit none
  integer nx, kfirst, nvp, idimp, npmax, nblok, idps, nbmax, ntmax, ierr
  real part(idimp,npmax,nblok), edges(idps,nblok)
  real sbufr(idimp,nbmax,nblok), sbufl(idimp,nbmax,nblok)
  real rbufr(idimp,nbmax,nblok), rbufl(idimp,nbmax,nblok)
  integer npp(nblok), ihole(ntmax,nblok)
  integer jsr(idps,nblok), jsl(idps,nblok), jss(idps,nblok)
!HPF$ DISTRIBUTE npp(BLOCK)
!HPF$ ALIGN (*,*,k) WITH npp(k) :: part, sbufr, sbufl, rbufr, rbufl
!HPF$ ALIGN (*,k) WITH npp(k) :: edges, ihole, jsr, jsl, jss
  character*7, parameter :: sc = 'pmove1'//char(0)
  real, allocatable, save :: LOCAL_part(:,:,:), LOCAL_edges(:,:)
  real, allocatable, save :: LOCAL_sbufl(:,:,:), LOCAL_sbufr(:,:,:), LOCAL_rbufl(:,:,:), LOCAL_rbufr(:,:,:)
  integer, allocatable, save :: LOCAL_npp(:), LOCAL_jss(:,:), LOCAL_jsr(:,:), LOCAL_jsl(:,:), LOCAL_ihole(:,:)
  real xlen, xp
  integer ks, npold, npnew, novf, nmore, npass, j, l, h, k, id
  if (.not. allocated(LOCAL_part)) then
    allocate(LOCAL_part(idimp,npmax,nblok), LOCAL_edges(idps,nblok), LOCAL_npp(nblok))
    allocate(LOCAL_sbufl(idimp,nbmax,nblok), LOCAL_sbufr(idimp,nbmax,nblok))
    allocate(LOCAL_rbufl(idimp,nbmax,nblok), LOCAL_rbufr(idimp,nbmax,nblok))
    allocate(LOCAL_jss(idps,nblok), LOCAL_jsr(idps,nblok), LOCAL_jsl(idps,nblok), LOCAL_ihole(ntmax,nblok))
    LOCAL_part = 0
    LOCAL_edges = 0
    LOCAL_npp = 0
    LOCAL_sbufl = 0
    LOCAL_sbufr = 0
    LOCAL_rbufl = 0
    LOCAL_rbufr = 0
    LOCAL_jss = 0
    LOCAL_jsr = 0
    LOCAL_jsl = 0
    LOCAL_ihole = 0
  end if
  call register_var(552, id, LOCAL_part, 'LOCAL_part'//char(0), 3, sc, 0, 0, lbound(LOCAL_part), ubound(LOCAL_part))
  call register_var(552, id, LOCAL_edges, 'LOCAL_edges'//char(0), 2, sc, 0, 0, lbound(LOCAL_edges), ubound(LOCAL_edges))
  call register_var(551, id, LOCAL_npp, 'LOCAL_npp'//char(0), 1, sc, 0, 0, lbound(LOCAL_npp), ubound(LOCAL_npp))
  call register_var(552, id, LOCAL_sbufl, 'LOCAL_sbufl'//char(0), 3, sc, 0, 0, lbound(LOCAL_sbufl), ubound(LOCAL_sbufl))
  call register_var(552, id, LOCAL_sbufr, 'LOCAL_sbufr'//char(0), 3, sc, 0, 0, lbound(LOCAL_sbufr), ubound(LOCAL_sbufr))
  call register_var(552, id, LOCAL_rbufl, 'LOCAL_rbufl'//char(0), 3, sc, 0, 0, lbound(LOCAL_rbufl), ubound(LOCAL_rbufl))
  call register_var(552, id, LOCAL_rbufr, 'LOCAL_rbufr'//char(0), 3, sc, 0, 0, lbound(LOCAL_rbufr), ubound(LOCAL_rbufr))
  call register_var(551, id, LOCAL_jss, 'LOCAL_jss'//char(0), 2, sc, 0, 0, lbound(LOCAL_jss), ubound(LOCAL_jss))
  call register_var(551, id, LOCAL_jsr, 'LOCAL_jsr'//char(0), 2, sc, 0, 0, lbound(LOCAL_jsr), ubound(LOCAL_jsr))
  call register_var(551, id, LOCAL_jsl, 'LOCAL_jsl'//char(0), 2, sc, 0, 0, lbound(LOCAL_jsl), ubound(LOCAL_jsl))
  call register_var(551, id, LOCAL_ihole, 'LOCAL_ihole'//char(0), 2, sc, 0, 0, lbound(LOCAL_ihole), ubound(LOCAL_ihole))
  call hook(784, sc)
  xlen = real(nx)
  call hook(785, sc)
  ks = kfirst - 2
  call hook(786, sc)
  npold = 0
  call hook(790, sc)
  npold = npold + sum(npp)
  call hook(792, sc)
  npass = 0
  ! First pass: list the departing particles and copy them into the buffers.
  call hook(801, sc)
10 continue
!HPF$ INDEPENDENT
  do l = 1, nblok
    jsl(1,l) = 0
    jsr(1,l) = 0
    jss(2,l) = 0
    do j = 1, npp(l)
      xp = part(1,j,l)
      if (xp >= edges(2,l)) then
        if (jsr(1,l) < nbmax) then
          jsr(1,l) = jsr(1,l) + 1
          if (l + ks + 1 == nvp) xp = xp - xlen
          sbufr(1,jsr(1,l),l) = xp
          sbufr(2,jsr(1,l),l) = part(2,j,l)
          ihole(jsl(1,l)+jsr(1,l),l) = j
        else
          jss(2,l) = 1
        end if
      else if (xp < edges(1,l)) then
        if (jsl(1,l) < nbmax) then
          jsl(1,l) = jsl(1,l) + 1
          if (l + ks == 0) xp = xp + xlen
          sbufl(1,jsl(1,l),l) = xp
          sbufl(2,jsl(1,l),l) = part(2,j,l)
          ihole(jsl(1,l)+jsr(1,l),l) = j
        else
          jss(2,l) = 1
        end if
      end if
    end do
    jss(1,l) = jsl(1,l) + jsr(1,l)
  end do
  call hook(839, sc)
  novf = 0
  call hook(841, sc)
  novf = novf + sum(jss(2,:))
  ! Shift: what went right arrives from the left neighbour and the other way.
  call hook(849, sc)
20 npass = npass + 1
  call hook(858, sc)
  jsl(2,:) = cshift(jsr(1,:), -1)
  rbufl = cshift(sbufr, -1, 3)
  call hook(859, sc)
  jsr(2,:) = cshift(jsl(1,:), 1)
  rbufr = cshift(sbufl, 1, 3)
  call hook(866, sc)
  nmore = 0
  call hook(867, sc)
  do l = 1, nblok
    jsl(1,l) = 0
    do j = 1, jsr(2,l)
      if (rbufr(1,j,l) < edges(1,l)) jsl(1,l) = 1
    end do
    jsr(1,l) = 0
    do j = 1, jsl(2,l)
      if (rbufl(1,j,l) >= edges(2,l)) jsr(1,l) = 1
    end do
    nmore = nmore + jsl(1,l) + jsr(1,l)
  end do
  call hook(873, sc)
  if (nmore == 0) go to 30
  ! Second pass: pass on what must cross another partition, keep the rest.
  call hook(875, sc)
!HPF$ INDEPENDENT
  do l = 1, nblok
    jsl(1,l) = 0
    jss(2,l) = 0
    do j = 1, jsr(2,l)
      xp = rbufr(1,j,l)
      if (xp < edges(1,l)) then
        jsl(1,l) = jsl(1,l) + 1
        if (l + ks == 0) xp = xp + xlen
        sbufl(1,jsl(1,l),l) = xp
        sbufl(2,jsl(1,l),l) = rbufr(2,j,l)
      else
        jss(2,l) = jss(2,l) + 1
        rbufr(1,jss(2,l),l) = xp
        rbufr(2,jss(2,l),l) = rbufr(2,j,l)
      end if
    end do
    jsr(2,l) = jss(2,l)
  end do
  call hook(890, sc)
!HPF$ INDEPENDENT
  do l = 1, nblok
    jsr(1,l) = 0
    jss(2,l) = 0
    do j = 1, jsl(2,l)
      xp = rbufl(1,j,l)
      if (xp >= edges(2,l)) then
        jsr(1,l) = jsr(1,l) + 1
        if (l + ks + 1 == nvp) xp = xp - xlen
        sbufr(1,jsr(1,l),l) = xp
        sbufr(2,jsr(1,l),l) = rbufl(2,j,l)
      else
        jss(2,l) = jss(2,l) + 1
        rbufl(1,jss(2,l),l) = xp
        rbufl(2,jss(2,l),l) = rbufl(2,j,l)
      end if
    end do
    jsl(2,l) = jss(2,l)
  end do
  call hook(896, sc)
  continue
  ! Room for the arrivals in every partition?
  call hook(938, sc)
30 ierr = 0
  call hook(940, sc)
!HPF$ INDEPENDENT
  do l = 1, nblok
    jss(2,l) = 0
    if (npp(l) + jsl(2,l) + jsr(2,l) - jss(1,l) > npmax) jss(2,l) = 1
  end do
  ierr = ierr + sum(jss(2,:))
  call hook(950, sc)
  if (ierr > 0) then
    call hook(951, sc)
    write (6,*) 'particle overflow error, ierr =', ierr
    call hook(952, sc)
    return
  end if
  ! Arrivals fill the holes, then go behind the last particle; holes left
  ! over are filled from the end.
  call hook(955, sc)
!HPF$ INDEPENDENT
  do l = 1, nblok
    jss(2,l) = min(jsl(2,l), jss(1,l))
    do j = 1, jss(2,l)
      part(1:2,ihole(j,l),l) = rbufl(1:2,j,l)
    end do
    if (jss(1,l) > jsl(2,l)) then
      jss(2,l) = min(jsr(2,l), jss(1,l) - jsl(2,l))
      do j = 1, jss(2,l)
        part(1:2,ihole(jsl(2,l)+j,l),l) = rbufr(1:2,j,l)
      end do
    else
      jss(2,l) = jsl(2,l) - jss(1,l)
      do j = 1, jss(2,l)
        part(1:2,npp(l)+j,l) = rbufl(1:2,jss(1,l)+j,l)
      end do
    end if
    if (jss(1,l) <= jsl(2,l)) then
      npp(l) = npp(l) + jsl(2,l) - jss(1,l)
      jss(1,l) = jsl(2,l)
    end if
    jss(2,l) = jss(1,l) - jsl(2,l) - jsr(2,l)
    if (jss(2,l) > 0) then
      jss(1,l) = jsl(2,l) + jsr(2,l)
      jsr(2,l) = jss(2,l)
    else
      jss(1,l) = jss(1,l) - jsl(2,l)
      jsr(2,l) = -jss(2,l)
    end if
    do j = 1, jsr(2,l)
      if (jss(2,l) > 0) then
        h = jss(1,l) + jss(2,l) - j + 1
        k = npp(l) - j + 1
        if (k > ihole(h,l)) part(1:2,ihole(h,l),l) = part(1:2,k,l)
      else
        part(1:2,npp(l)+j,l) = rbufr(1:2,jss(1,l)+j,l)
      end if
    end do
    if (jss(2,l) > 0) then
      npp(l) = npp(l) - jsr(2,l)
    else
      npp(l) = npp(l) + jsr(2,l)
    end if
    jss(1,l) = 0
  end do
  call hook(1030, sc)
  if (nmore > 0) go to 20
  call hook(1032, sc)
  if (novf > 0) go to 10
  call hook(1034, sc)
  npnew = 0
  call hook(1036, sc)
  npnew = npnew + sum(npp)
  call hook(1041, sc)
  if (npnew /= npold) write (6,*) 'number error, np-old,np-new=', npold, npnew
  call hook(1042, sc)
end subroutine pmove1

! Real-to-complex FFT of nx = 2**indx points packed two per complex element,
! spread over slots of kxp elements: itrans = 0 builds the tables, < 0 is the
! forward transform (with 1/nx), > 0 the inverse.
subroutine pfft1r(fk, gk, itrans, mixup, sctab, indx, kfirst, kxp, kblok, npp)
  implicit none
  integer itrans, indx, kfirst, kxp, kblok
  complex fk(kxp,kblok), gk(kxp,kblok), sctab(kxp,kblok)
  integer mixup(kxp,kblok), npp(kblok)
!HPF$ DISTRIBUTE npp(BLOCK)
!HPF$ ALIGN (*,k) WITH npp(k) :: fk, gk, sctab, mixup
  character*7, parameter :: sc = 'pfft1r'//char(0)
  integer, allocatable, save :: LOCAL_mixup(:,:), LOCAL_npp(:)
  complex, allocatable :: g(:,:)
  complex a, b, w
  integer nx, nxh, nvp, indx1, ks, j, l, lg, m, span, sspan, k, tstride, mslot, moff, ps, id
  real dk, dks, anorm, th, c, s
  if (.not. allocated(LOCAL_mixup)) then
    allocate(LOCAL_mixup(kxp,kblok), LOCAL_npp(kblok))
    LOCAL_mixup = 0
    LOCAL_npp = 0
  end if
  call register_var(551, id, LOCAL_mixup, 'LOCAL_mixup'//char(0), 2, sc, 0, 0, lbound(LOCAL_mixup), ubound(LOCAL_mixup))
  call register_var(551, id, LOCAL_npp, 'LOCAL_npp'//char(0), 1, sc, 0, 0, lbound(LOCAL_npp), ubound(LOCAL_npp))
  call hook(1084, sc)
  nx = 2**indx
  call hook(1085, sc)
  nxh = nx/2
  call hook(1086, sc)
  if (kfirst > nxh) return
  call hook(1087, sc)
  nvp = nxh/kxp
  call hook(1088, sc)
  dk = 6.2831853/real(nx)
  call hook(1089, sc)
  indx1 = indx - 1
  call hook(1090, sc)
  ks = kfirst - 2
  call hook(1091, sc)
  allocate(g(kxp,kblok))
  call hook(1092, sc)
  if (itrans < 0) go to 100
  if (itrans > 0) go to 200
  ! Tables: bit reversal and twiddle factors.
  call bitrv1(fk, gk, mixup, itrans, indx1, kfirst, kxp, kblok, npp)
  call hook(1103, sc)
!HPF$ INDEPENDENT
  do l = 1, kblok
    do j = 1, kxp
      th = dk*real(((j - 1)*nxh)/kxp)
      sctab(j,l) = cmplx(cos(th), -sin(th))
    end do
  end do
  call hook(1110, sc)
  go to 900
  ! Forward: bit reversal into gk, butterflies, split step.
100 call bitrv1(fk, gk, mixup, itrans, indx1, kfirst, kxp, kblok, npp)
  call hook(1117, sc)
  do 150 m = 1, indx1
    call hook(1118, sc)
    span = 2**(m - 1)
    call hook(1119, sc)
    sspan = span/kxp
    call hook(1123, sc)
    if (sspan == 0) then
      call hook(1125, sc)
!HPF$ INDEPENDENT
      do l = 1, kblok
        do j = 1, kxp
          k = (j - 1)/span
          if (mod(k, 2) == 0) then
            fk(j,l) = gk(j+span,l)
          else
            fk(j,l) = gk(j-span,l)
          end if
        end do
      end do
      call hook(1139, sc)
      tstride = kxp/span
      call hook(1140, sc)
!HPF$ INDEPENDENT
      do l = 1, kblok
        do j = 1, kxp
          k = (j - 1)/span
          w = sctab(1 + tstride*(j - 1 - span*k),l)
          if (mod(k, 2) == 0) then
            gk(j,l) = gk(j,l) + w*fk(j,l)
          else
            gk(j,l) = fk(j,l) - w*gk(j,l)
          end if
        end do
      end do
    else
      call hook(1158, sc)
      g = gk
      call hook(1175, sc)
!HPF$ INDEPENDENT
      do l = 1, kblok
        lg = l + ks
        k = lg/sspan
        if (mod(k, 2) == 0) then
          fk(:,l) = g(:,lg+sspan-ks)
        else
          fk(:,l) = g(:,lg-sspan-ks)
        end if
      end do
      call hook(1176, sc)
      tstride = nxh/span
      call hook(1178, sc)
      dks = dk*real(tstride)
      call hook(1195, sc)
!HPF$ INDEPENDENT
      do l = 1, kblok
        lg = l + ks
        k = lg/sspan
        moff = kxp*mod(lg, sspan) - 1
        do j = 1, kxp
          w = cmplx(cos(dks*real(j + moff)), -sin(dks*real(j + moff)))
          if (mod(k, 2) == 0) then
            gk(j,l) = gk(j,l) + w*fk(j,l)
          else
            gk(j,l) = fk(j,l) - w*gk(j,l)
          end if
        end do
      end do
    end if
    call hook(1198, sc)
150 continue
  ! fk(kxp+2-j,l) (fk(1,l) for j = 1) now holds the mirror element nxh - jg.
  call hook(1211, sc)
  g = gk
!HPF$ INDEPENDENT
  do l = 1, kblok
    lg = l + ks
    mslot = nvp - lg - ks - 1
    do j = 2, kxp
      fk(j,l) = g(j,mslot)
    end do
    if (lg > 0) fk(1,l) = g(1,mslot+1)
  end do
  call hook(1213, sc)
  anorm = 0.5/real(nx)
  call hook(1239, sc)
!HPF$ INDEPENDENT
  do l = 1, kblok
    lg = l + ks
    moff = kxp*lg - 1
    do j = 2, kxp
      a = gk(j,l)
      b = fk(kxp+2-j,l)
      th = dk*real(j + moff)
      c = cos(th)
      s = sin(th)
      gk(j,l) = cmplx(anorm*((real(a) + real(b)) - (s*(real(a) - real(b)) - c*(aimag(a) + aimag(b)))), &
                      anorm*((aimag(a) - aimag(b)) - (s*(aimag(a) + aimag(b)) + c*(real(a) - real(b)))))
    end do
    if (lg == 0) then
      a = gk(1,l)
      gk(1,l) = cmplx(2.0*anorm*(real(a) + aimag(a)), 2.0*anorm*(real(a) - aimag(a)))
    else
      a = gk(1,l)
      b = fk(1,l)
      th = dk*real(1 + moff)
      c = cos(th)
      s = sin(th)
      gk(1,l) = cmplx(anorm*((real(a) + real(b)) - (s*(real(a) - real(b)) - c*(aimag(a) + aimag(b)))), &
                      anorm*((aimag(a) - aimag(b)) - (s*(aimag(a) + aimag(b)) + c*(real(a) - real(b)))))
    end if
    fk(:,l) = gk(:,l)
  end do
  go to 900
  ! Inverse: mirror copy, split step, bit reversal into fk, butterflies.
200 g = fk
!HPF$ INDEPENDENT
  do l = 1, kblok
    lg = l + ks
    mslot = nvp - lg - ks - 1
    do j = 2, kxp
      gk(j,l) = g(j,mslot)
    end do
    if (lg > 0) gk(1,l) = g(1,mslot+1)
  end do
  call hook(1259, sc)
!HPF$ INDEPENDENT
  do l = 1, kblok
    lg = l + ks
    moff = kxp*lg - 1
    do j = 2, kxp
      a = fk(j,l)
      b = gk(kxp+2-j,l)
      th = dk*real(j + moff)
      c = cos(th)
      s = sin(th)
      fk(j,l) = cmplx((real(a) + real(b)) - (s*(real(a) - real(b)) + c*(aimag(a) + aimag(b))), &
                      (aimag(a) - aimag(b)) - (s*(aimag(a) + aimag(b)) - c*(real(a) - real(b))))
    end do
    if (lg == 0) then
      a = fk(1,l)
      fk(1,l) = cmplx(real(a) + aimag(a), real(a) - aimag(a))
    else
      a = fk(1,l)
      b = gk(1,l)
      th = dk*real(1 + moff)
      c = cos(th)
      s = sin(th)
      fk(1,l) = cmplx((real(a) + real(b)) - (s*(real(a) - real(b)) + c*(aimag(a) + aimag(b))), &
                      (aimag(a) - aimag(b)) - (s*(aimag(a) + aimag(b)) - c*(real(a) - real(b))))
    end if
  end do
  call hook(1285, sc)
  gk = fk
  call hook(1287, sc)
  call bitrv1(gk, fk, mixup, itrans, indx1, kfirst, kxp, kblok, npp)
  call hook(1288, sc)
  do 250 m = 1, indx1
    call hook(1289, sc)
    span = 2**(m - 1)
    call hook(1293, sc)
    sspan = span/kxp
    call hook(1296, sc)
    if (sspan == 0) then
      call hook(1308, sc)
!HPF$ INDEPENDENT
      do l = 1, kblok
        do j = 1, kxp
          k = (j - 1)/span
          if (mod(k, 2) == 0) then
            gk(j,l) = fk(j+span,l)
          else
            gk(j,l) = fk(j-span,l)
          end if
        end do
      end do
      call hook(1310, sc)
      tstride = kxp/span
      call hook(1325, sc)
!HPF$ INDEPENDENT
      do l = 1, kblok
        do j = 1, kxp
          k = (j - 1)/span
          w = conjg(sctab(1 + tstride*(j - 1 - span*k),l))
          if (mod(k, 2) == 0) then
            fk(j,l) = fk(j,l) + w*gk(j,l)
          else
            fk(j,l) = gk(j,l) - w*fk(j,l)
          end if
        end do
      end do
    else
      call hook(1343, sc)
      g = fk
!HPF$ INDEPENDENT
      do l = 1, kblok
        lg = l + ks
        k = lg/sspan
        if (mod(k, 2) == 0) then
          gk(:,l) = g(:,lg+sspan-ks)
        else
          gk(:,l) = g(:,lg-sspan-ks)
        end if
      end do
      call hook(1344, sc)
      tstride = nxh/span
      call hook(1346, sc)
      dks = dk*real(tstride)
      call hook(1363, sc)
!HPF$ INDEPENDENT
      do l = 1, kblok
        lg = l + ks
        k = lg/sspan
        moff = kxp*mod(lg, sspan) - 1
        do j = 1, kxp
          w = cmplx(cos(dks*real(j + moff)), sin(dks*real(j + moff)))
          if (mod(k, 2) == 0) then
            fk(j,l) = fk(j,l) + w*gk(j,l)
          else
            fk(j,l) = gk(j,l) - w*fk(j,l)
          end if
        end do
      end do
    end if
    call hook(1364, sc)
250 continue
900 deallocate(g)
end subroutine pfft1r

! Bit reversal over indx bits: itrans = 0 builds mixup, otherwise gk gets
! the elements of fk in bit-reversed order.
subroutine bitrv1_XXX(fk, gk, mixup, itrans, indx, kfirst, kxp, kblok, npp)
  implicit none
  integer itrans, indx, kfirst, kxp, kblok
  complex fk(kxp,kblok), gk(kxp,kblok)
  integer mixup(kxp,kblok), npp(kblok)
!HPF$ DISTRIBUTE npp(BLOCK)
!HPF$ ALIGN (*,k) WITH npp(k) :: fk, gk, mixup
  character*11, parameter :: sc = 'bitrv1_XXX'//char(0)
  integer, allocatable, save :: LOCAL_mixup(:,:), LOCAL_npp(:)
  integer n, ks, j, l, ix, r, i, p, ps, pe, id
  if (.not. allocated(LOCAL_mixup)) then
    allocate(LOCAL_mixup(kxp,kblok), LOCAL_npp(kblok))
    LOCAL_mixup = 0
    LOCAL_npp = 0
  end if
  call register_var(551, id, LOCAL_mixup, 'LOCAL_mixup'//char(0), 2, sc, 0, 0, lbound(LOCAL_mixup), ubound(LOCAL_mixup))
  call register_var(551, id, LOCAL_npp, 'LOCAL_npp'//char(0), 1, sc, 0, 0, lbound(LOCAL_npp), ubound(LOCAL_npp))
  call hook(1387, sc)
  n = 2**indx
  call hook(1388, sc)
  if (kfirst > n) return
  call hook(1389, sc)
  ks = kfirst - 2
  call hook(1390, sc)
  if (itrans /= 0) go to 20
  call hook(1395, sc)
!HPF$ INDEPENDENT
  do l = 1, kblok
    do j = 1, kxp
      ix = j - 1 + kxp*(l + ks)
      r = 0
      do i = 1, indx
        r = 2*r + mod(ix, 2)
        ix = ix/2
      end do
      mixup(j,l) = r + 1
    end do
  end do
  call hook(1410, sc)
  return
  ! Every process holds the whole of fk.
20 continue
!HPF$ INDEPENDENT
  do l = 1, kblok
    do j = 1, kxp
      p = mixup(j,l)
      ps = (p - 1)/kxp + 1
      pe = p - kxp*(ps - 1)
      gk(j,l) = fk(pe,ps-ks-1)
    end do
  end do
  call hook(1425, sc)
end subroutine bitrv1_XXX
