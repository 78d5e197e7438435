c     Fixed form: DO and GO TO written against their labels and names;
c     names that begin with "do" stay names.
      programfixdo
      integer dose, do1, k, m(2,2)
      dose = 3
      do1 = max(1, 2)
      m(1,1) = 0
      do10k=1,dose
         m(1,1) = m(1,1) + k
   10 continue
      do20 k=1,2
         if (k .eq. 2) goto30
   20 continue
   30 continue
      dok=1,2
         m(2,1) = k
      enddo
      goto40
   40 print *, dose, do1, m(1,1), m(2,1), k
      end
