# A 7 x 8 grid generated from seeds stays within the range: in residue mode
# with p = 5 the range 0..4 always gives a valid matrix (MS stores it without
# a word), the range 0..20 does not.
up UpDown2
up UpDown2
up UpDown2
up UpDown3
up UpDown3
up UpDown3
seed 1
click CheckBox1
text generovatFrm.Edit1 "0"
text generovatFrm.Edit2 "4"
click generovatFrm.Button1
click BtnMS
dump
text generovatFrm.Edit2 "20"
click generovatFrm.Button1
click BtnMS
# -3..3 plus 3 lies in 0..6: the residues modulo 7.
click CheckBox1
text generovatFrm.Edit1 "-3"
text generovatFrm.Edit2 "3"
click generovatFrm.Button1
text EditKonst "3"
click Button6
click CheckBox1
up UpDown4
click BtnMS
dump
# The same seed gives the same grid: subtracting the second generation from
# the first leaves zeros.
click CheckBox1
seed 42
click generovatFrm.Button1
click BtnMinus
seed 42
click generovatFrm.Button1
click BtnRovnaSa
dump
