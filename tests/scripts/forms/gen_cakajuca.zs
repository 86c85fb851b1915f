# During a pending "+" the generated values are the second operand; the
# generator leaves the pending operation, and "=" adds them.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
click BtnPlus
text generovatFrm.Edit1 "7"
text generovatFrm.Edit2 "7"
click generovatFrm.Button1
dump
click BtnRovnaSa
dump
